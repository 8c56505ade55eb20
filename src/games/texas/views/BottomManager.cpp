/*
 * Runs the three buttons of the own turn. showNode stores the turn and the small blind, which
 * later taps read, then sets the captions and slides the bar in. Fold and call send at the first
 * tap; raise first opens a panel, and a further tap sends the value chosen there. No tap hides the
 * bar, that takes hideNode.
 */
#include "games/texas/views/BottomManager.h"

#include "app/MoneyUtil.h"
#include "app/Services.h"
#include "engine/Sprite.h"
#include "games/texas/DiceRes.h"
#include "games/texas/views/Caption.h"
#include "games/texas/views/RaiseSlider.h"
#include "room/TableBalance.h"
#include "room/betting/OwnPlayer.h"
#include "ui/Audio.h"
#include "ui/UIButton.h"

namespace texas {

using room::betting::ownStack;

namespace {

using namespace app::MoneyUtil;

constexpr float kDepth = 80;

// The letter picks a word picture and the amount follows it. Nothing to call gives "h" even with
// an empty stack; a call of 500 gives "a" with a stack of 500 or less, and "c" with the amount
// when the stack is 800.
std::string callText(std::int64_t call, std::int64_t stack) {
  if (call == 0) return "h";
  return call >= stack ? "a" : "c" + splitMoneyFormat(formatGold(call));
}

}  // namespace

// The captions are children of the buttons, so the buttons have to be declared before them. The
// call button reads turn_ when it is tapped, so one callback serves every turn.
BottomManager::BottomManager(const room::Seats& seats)
    : SlidingBar(kDepth),
      seats_(seats),
      fold_(
          addButton("texas.fold", kLeft, {.normal = DiceRes::Texas_room_fold, .callback = [] { send(Move::fold()); }})),
      call_(
          addButton("texas.call", kMiddle,
                    {.normal = DiceRes::Texas_room_call, .callback = [this] { send(Move::checkOrCall(turn_.call)); }})),
      raise_(addButton("texas.raise", kRight,
                       {.normal = DiceRes::Texas_room_raise,
                        .disable = DiceRes::Texas_raise_disable,
                        .callback = [this] { tapRaise(); }})),
      callCaption_(
          call_.add<Caption>({.at = call_.center() + kCaptionLift},
                             {DiceRes::roomGreenPath,
                              {{'h', DiceRes::kCheckWord}, {'c', DiceRes::kCallWord}, {'a', DiceRes::kAllInWord}}})),
      raiseCaption_(raise_.add<Caption>({.at = raise_.center() + kCaptionLift},
                                        {DiceRes::roomYellowPath, {{'a', DiceRes::kRaiseWord}}})) {
  fold_.add<Sprite>({.at = fold_.center() + kCaptionLift}, DiceRes::Texas_fold_text);
}

void BottomManager::showNode(const Turn& turn, std::int64_t smallBlind) {
  const std::int64_t stack = ownStack(seats_);
  turn_ = turn;
  smallBlind_ = smallBlind;
  // A panel still open was built with the range of an earlier turn, so it has to go.
  closePanel();
  callCaption_.show(callText(turn.call, stack));
  // A turn without a range would open a panel that has nothing to send.
  raise_.setButtonEnabled((turn.call == 0 || turn.call < stack) && turn.raiseMax > 0);
  // With the bar already up, the captions and the raise button are brought up to date, but the
  // sound and the slide are not repeated.
  if (isCalled()) return;
  qv().sound.playSound(Audio::QIUQIU_TURN);
  slideIn();
}

void BottomManager::hideNode() {
  closePanel();
  slideOut();
}

// An open panel with a value above 0 sends that value. Otherwise the tap opens a new panel, though
// only while the bar is called up, so a tap on a bar that is leaving opens nothing.
void BottomManager::tapRaise() {
  if (panel_ && panel_->getValue() > 0) return send(Move::raise(panel_->getValue()));
  if (isCalled()) openPanel();
}

void BottomManager::openPanel() {
  // Drops the old panel first, so there is one at most. The stack is read again below, as it can
  // change after the turn has begun.
  panel_.remove();
  panel_ = add<RaiseSlider>({.z = -1},
                            {.turn = turn_,
                             .smallBlind = smallBlind_,
                             .stack = ownStack(seats_),
                             .onValue = [this](std::int64_t value) { raiseCaption_.show(room::amountText(value)); },
                             .onChosen = [](std::int64_t amount) { send(Move::raise(amount)); },
                             .onDismissed = [this] { closePanel(); }});
  // The panel replaces these two buttons; closePanel has to bring them back.
  fold_.setVisible(false);
  call_.setVisible(false);
}

// Also called when no panel is open, by showNode and hideNode, so it sets the whole bar back to
// its starting look. The "a" is the raise word.
void BottomManager::closePanel() {
  panel_.remove();
  fold_.setVisible(true);
  call_.setVisible(true);
  raiseCaption_.show("a");
}

}  // namespace texas
