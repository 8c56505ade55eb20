/*
 * Shows the price of staying in and keeps the player's choice in a PreAction, which the betting
 * flow reads when the own turn comes. Each turn of another player passes through showNode, which
 * may drop a ready call. The toggles' pictures are redrawn from that state after every change.
 */
#include "room/betting/PreActionBar.h"

#include "app/MoneyUtil.h"
#include "engine/Sprite.h"
#include "ui/UIButton.h"

namespace room::betting {
namespace {

using Choice = PreAction::Choice;

constexpr float kDepth = 100;
constexpr Vec2 kBesideTheBox{15, 2}, kCallAnyAt{12, 2};
constexpr base::Seconds kWait = 1s;

std::string callText(std::int64_t need, std::int64_t stack) {
  // Nothing to pay is tested first. After that, a need of 200 reads as all-in with a stack of 200
  // and as a call of 200 with 500.
  if (need <= 0) return "f";
  return stack <= need ? "a" : "z" + app::MoneyUtil::formatGold(need).text();
}

}  // namespace

PreActionBar::PreActionBar(const PreActionArt& art)
    : SlidingBar(kDepth),
      art_(art),
      call_(addToggle(art_.call, kMiddle, Choice::call)),
      callAny_(addToggle(art_.callAny, kRight, Choice::callAny)),
      callCaption_(call_.add<Caption>({.at = call_.center() + kBesideTheBox}, art_.callCaption)) {
  callAny_.add<Sprite>({.at = callAny_.center() + kCallAnyAt}, art_.callAnyWord);
}

void PreActionBar::showNode(std::int64_t amountToCall, std::int64_t stack) {
  callCaption_.show(callText(amountToCall, stack));
  // A new price can cancel a ready call, so the pictures are updated only after this.
  state_.setAmountToCall(amountToCall);
  showChoice();
  if (!isCalled()) slideIn(kWait, [this] { resBtnState(); });
}

void PreActionBar::resBtnState() {
  state_.clear();
  showChoice();
}

ui::UIButton& PreActionBar::addToggle(std::string_view name, float fromRight, Choice choice) {
  // This runs while the members are still being initialised, so art_ must be declared before the
  // buttons.
  return addButton(name, fromRight, {.normal = art_.off, .callback = [this, choice] {
                                       state_.toggle(choice);
                                       showChoice();
                                     }});
}

void PreActionBar::showChoice() {
  call_.updateImage(state_.choice() == Choice::call ? art_.on : art_.off);
  callAny_.updateImage(state_.choice() == Choice::callAny ? art_.on : art_.off);
}

}  // namespace room::betting
