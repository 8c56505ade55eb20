#pragma once

#include <string>

#include "ui/Panel.h"

namespace tree {

// The lottery's rules, as the server words them, in a scrolling area.
class LotteryHelpPopup : public ui::Panel {
 public:
  LotteryHelpPopup(const std::string& title, const std::string& text);
};

}  // namespace tree
