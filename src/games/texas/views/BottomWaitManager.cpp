/*
 * Offers two toggles for an answer in advance and keeps the choice in one PreAction. A tap changes
 * that state first, and then both pictures are drawn from it, so the buttons hold no state of
 * their own. Each showNode brings the caption and the state up to the new amount.
 */
#include "games/texas/views/BottomWaitManager.h"

#include "app/MoneyUtil.h"
#include "engine/Sprite.h"
#include "games/texas/DiceRes.h"
#include "games/texas/views/Caption.h"
#include "ui/UIButton.h"

namespace texas {
namespace {

using Choice = PreAction::Choice;

constexpr float kDepth = 100, kWidestCaption = 150;
constexpr Vec2 kBesideTheBox{15, 2}, kCallAnyAt{12, 2};
constexpr base::Seconds kWait = 1s;

// A need of 0 or less gives "f". A need of 200 gives "a" with a stack of 200 or less, and "z" with
// the amount when the stack is 500.
std::string callText(std::int64_t need, std::int64_t stack) {
  if (need <= 0) return "f";
  return stack <= need ? "a" : "z" + app::MoneyUtil::formatGold(need).text();
}

std::string_view toggleImage(bool isOn) {
  return isOn ? DiceRes::Texas_room_raise_wait_d : DiceRes::Texas_room_raise_wait_n;
}

}  // namespace

BottomWaitManager::BottomWaitManager()
    : SlidingBar(kDepth),
      call_(addToggle("texas.preCall", kMiddle, Choice::call)),
      callAny_(addToggle("texas.callAny", kRight, Choice::callAny)),
      callCaption_(call_.add<Caption>(
          {.at = call_.center() + kBesideTheBox},
          {DiceRes::raiseNumPath,
           {{'f', DiceRes::Texas_fold_check}, {'z', DiceRes::kWaitCallWord}, {'a', DiceRes::kWaitAllInWord}},
           kWidestCaption})) {
  callAny_.add<Sprite>({.at = callAny_.center() + kCallAnyAt}, DiceRes::Texas_call_any);
}

void BottomWaitManager::showNode(std::int64_t amountToCall, std::int64_t stack) {
  callCaption_.show(callText(amountToCall, stack));
  // The state gets the amount before the toggles are drawn, so they show whatever choice it holds
  // afterwards.
  state_.setAmountToCall(amountToCall);
  showChoice();
  // Only the first call starts the wait of one second; later ones leave the slide alone. The
  // callback clears a choice left over from before.
  if (!isCalled()) slideIn(kWait, [this] { resBtnState(); });
}

void BottomWaitManager::resBtnState() {
  state_.clear();
  showChoice();
}

ui::UIButton& BottomWaitManager::addToggle(std::string_view name, float fromRight, Choice choice) {
  return addButton(name, fromRight, {.normal = toggleImage(false), .callback = [this, choice] {
                                       state_.toggle(choice);
                                       showChoice();
                                     }});
}

// The state holds a single choice, so at most one toggle is drawn as on. Both are redrawn each
// time, since switching one on may switch the other off.
void BottomWaitManager::showChoice() {
  call_.updateImage(toggleImage(state_.choice() == Choice::call));
  callAny_.updateImage(toggleImage(state_.choice() == Choice::callAny));
}

}  // namespace texas
