/*
 * Runs the player's turn from a bar of three buttons. showNode() stores the turn, sets the call's
 * words and the raise button, and slides the bar in; taps then work from that stored turn. Raising
 * takes two steps: the first tap opens a panel made by the art's factory, and a later one sends
 * the amount chosen there. Closing the panel brings the three buttons back, which is why both
 * showing and hiding the bar start with it.
 */
#include "room/betting/ActionBar.h"

#include <algorithm>

#include "app/MoneyUtil.h"
#include "app/Services.h"
#include "engine/Sprite.h"
#include "room/TableBalance.h"
#include "room/betting/Move.h"
#include "room/betting/OwnPlayer.h"
#include "ui/Audio.h"
#include "ui/UIButton.h"

namespace room::betting {
namespace {

using namespace app::MoneyUtil;

constexpr float kDepth = 80;

std::string callText(std::int64_t call, bool allIn, bool inFullBelowTenThousand) {
  // The first letter picks a word from the caption's art. A call of 0 is tested first, so it reads
  // as a check whatever the stack.
  if (call == 0) return "h";
  if (allIn) return "a";
  return "c" + (inFullBelowTenThousand ? splitMoney(formatGold(call)) : splitMoneyFormat(formatGold(call)));
}

}  // namespace

// The buttons' initialisers read art_, and the captions' read the buttons, so the members have to
// stay declared in this order.
ActionBar::ActionBar(const Seats& seats, ActionBarArt art)
    : SlidingBar(kDepth),
      seats_(seats),
      art_(std::move(art)),
      fold_(addButton(art_.name + ".fold", kLeft, {.normal = art_.fold, .callback = [] { send(Move::fold()); }})),
      call_(addButton(art_.name + ".call", kMiddle,
                      {.normal = art_.call, .callback = [this] { send(Move::checkOrCall(callAmount())); }})),
      raise_(addButton(art_.name + ".raise", kRight,
                       {.normal = art_.raise, .disable = art_.raiseDisabled, .callback = [this] { tapRaise(); }})),
      callCaption_(call_.add<Caption>({.at = call_.center() + kCaptionLift}, art_.callCaption)),
      raiseCaption_(raise_.add<Caption>({.at = raise_.center() + kCaptionLift}, art_.raiseCaption)) {
  fold_.add<Sprite>({.at = fold_.center() + kCaptionLift}, art_.foldWord);
}

void ActionBar::showNode(const Turn& turn, std::int64_t unit) {
  const std::int64_t stack = ownStack(seats_);
  turn_ = turn;
  unit_ = unit;
  closePanel();
  // The test for 0 matters with an empty stack: 0 >= 0 would otherwise make a free check an
  // all-in.
  const bool allIn = turn.call != 0 && callsAllIn(turn.call, stack);
  callCaption_.show(callText(turn.call, allIn, art_.callInFullBelowTenThousand));
  // A turn without a range would open a panel that has nothing to send.
  raise_.setButtonEnabled(!allIn && turn.raiseMax > 0);
  // A bar that is already out takes the new turn without the sound or another slide.
  if (isCalled()) return;
  qv().sound.playSound(Audio::QIUQIU_TURN);
  slideIn();
}

std::int64_t ActionBar::callAmount() const {
  // With the flag, a call of 500 on a stack of 300 sends 300; without it, 500. The stack is read
  // at the tap.
  return art_.callsAtMostTheStack ? std::min(turn_.call, ownStack(seats_)) : turn_.call;
}

bool ActionBar::callsAllIn(std::int64_t call, std::int64_t stack) const {
  // A call of 500 on a stack of 500 is an all-in with the flag and an ordinary call without it.
  return art_.allInAtTheStack ? call >= stack : call > stack;
}

void ActionBar::hideNode() {
  closePanel();
  slideOut();
}

void ActionBar::tapRaise() {
  // A panel whose value is still 0 has nothing to send, so the tap goes on and opens a fresh one
  // if the bar is out.
  if (panel_ && panel_->getValue() > 0) return send(Move::raise(panel_->getValue()));
  if (isCalled()) openPanel();
}

void ActionBar::openPanel() {
  // The old panel goes first, so that two are not open at once.
  panel_.remove();
  panel_ = art_.openPanel(*this, {.turn = turn_,
                                  .unit = unit_,
                                  .stack = ownStack(seats_),
                                  .onValue = [this](std::int64_t value) { raiseCaption_.show(amountText(value)); },
                                  .onChosen = [](std::int64_t amount) { send(Move::raise(amount)); },
                                  .onDismissed = [this] { closePanel(); }});
  fold_.setVisible(false);
  call_.setVisible(false);
  // The raise button stays to confirm the amount, unless the panel takes the choice itself.
  raise_.setVisible(!panel_->hidesRaise());
}

void ActionBar::closePanel() {
  panel_.remove();
  fold_.setVisible(true);
  call_.setVisible(true);
  raise_.setVisible(true);
  // Puts the word back in place of the amount that onValue had written there.
  raiseCaption_.show("a");
}

}  // namespace room::betting
