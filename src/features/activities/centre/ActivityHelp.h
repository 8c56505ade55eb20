#pragma once

#include <optional>
#include <string>

#include "base/Json.h"
#include "ui/Panel.h"

// The help of activity pages: a rule panel and a ranking panel, and the bubble of `ui::showHelp`. None has a shade; a
// tap beside one closes it.
namespace activities {

// The rule title and text of a page, on the server's background when one is given.
class RulePanel : public ui::Panel {
 public:
  RulePanel(const base::Json& record, ui::Picture background = {});
};

// Up to five ranking bands with their rewards, and a rule text.
class RankingPanel : public ui::Panel {
 public:
  RankingPanel(ui::Vec2 offset, const base::Json& details, std::string ruleContent);

  // "4-10" for [4, 10], "3" for [3, 3]; none without both ends.
  static std::optional<std::string> rankOf(const base::Json& band);
};

}  // namespace activities
