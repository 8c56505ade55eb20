#pragma once

#include <functional>

#include "base/Json.h"
#include "ui/Types.h"

namespace ui {
class UIButton;
}

// The parts of activity pages that their types add on top of the background. Each draws into the page node, placed
// from the popup's centre, and clears nothing but for the agents' view.
namespace activities {

// A claim from a view's own button: its argument, and what the button does once the centre knows how it went.
using Settle = std::function<void(bool claimed)>;
using Claim = std::function<void(base::Json arg, Settle settle)>;

// Types 4, 5, 7 and 10. The rows beside the rule button, on the page's top right corner, end short of its left edge.
void addLuckyNumberView(ui::Node& page, const base::Json& record, float ruleButtonLeft);
// Type 6: the winners, with a claim button on the player's own row.
void addWinnersView(ui::Node& page, const base::Json& record, const Claim& claim);
// Type 8: the first two top-up goals.
void addRechargeGoalsView(ui::Node& page, const base::Json& record, const Claim& claim);
// Type 9: the player's line, the claim and second buttons, and the ranking.
void addGoldRankView(ui::Node& page, const base::Json& record, std::function<void()> act, const Claim& claim);
// Type 11: the sales agents, in place of whatever the page held.
void addAgentsView(ui::Node& page);

// The labels of a claim button that greys at the tap: a claim refused or failed gives it back.
void claimOnTap(ui::UIButton& button, base::Json arg, const Claim& claim);

}  // namespace activities
