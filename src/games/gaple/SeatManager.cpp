/*
 * Shows the events of a game at the seats. Callers name players by uid, and a uid without a seat
 * is skipped. Flights of chips and the pass bubble go through animManager_, rising amounts through
 * effects_. The amounts wait in amounts_ until the chips are under way, and cancelAmounts() can
 * drop them before that.
 */
#include "games/gaple/SeatManager.h"

#include "games/gaple/DiceRes.h"
#include "games/gaple/TableModel.h"
#include "room/anim/AnimManager.h"
#include "room/seats/AmountPlate.h"

namespace gaple {
namespace {

using Burst = AnimManager::Burst;
using room::AmountAnchor;

constexpr base::Seconds kAmountRisesAfter = 1.2s;
// From a seat's centre; the tables go by place.
constexpr Vec2 kPassIncome{0, -40};
// The first two entries, for the places on the right, lean left, and the other two lean right, so
// each bubble sits towards the middle.
constexpr Vec2 kPassBubbles[UserNum] = {{-65, 78}, {-55, 82}, {65, 78}, {58, 78}};
constexpr Vec2 kResultAmounts[UserNum] = {{-60, 40}, {-60, 40}, {46, 40}, {60, 40}};

Burst burstAt(const SeatView& view) { return view.isOwn() ? Burst::large : Burst::small; }

}  // namespace

SeatManager::SeatManager(const TableNodes& nodes, room::AnimManager& effects)
    : SeatsOf(nodes.seatNode,
              {.rotation = {.seats = UserNum, .ownPlace = kOwnPlace}, .sitRequest = room::SitRequest::anySeat}),
      animManager_(nodes.animNode),
      effects_(effects) {}

void SeatManager::showHandCard(int uid, int count) {
  if (SeatView* view = viewOf(uid)) view->showHandCard(count);
}

void SeatManager::showHandCards(const TableModel& model) {
  // The model answers 0 for a uid it does not know, so such a seat is given a count of 0.
  for (SeatView* view : views()) view->showHandCard(model.cardNum(view->uid()));
}

void SeatManager::hideHandCards() {
  for (SeatView* view : views()) view->hideHandCard();
}

void SeatManager::playSendChipAnim(int uid) {
  const SeatView* view = viewOf(uid);
  if (!view) return;
  animManager_.playAnim(view->plate().coinPoint(), potCoinPosition(), view->isOwn() ? Burst::large : Burst::none);
}

void SeatManager::playPass(int uid) {
  const SeatView* view = viewOf(uid);
  if (!view) return;
  const auto side = inward(view->place()) < 0 ? app::Const::DIRECTION_LEFT : app::Const::DIRECTION_RIGHT;
  animManager_.playPass(view->pointAt(kPassBubbles[rotation().indexOf(view->place())]), side);
}

void SeatManager::passAnim(int fromUid, int toUid) {
  const SeatView *from = viewOf(fromUid), *to = viewOf(toUid);
  if (from && to) animManager_.playAnim(from->plate().coinPoint(), to->plate().coinPoint(), burstAt(*to));
}

void SeatManager::showPassIncome(int uid, std::int64_t amount) {
  // Keeps the uid and not the view, as the player may have left the seat when the delay ends.
  amounts_.delayCall(kAmountRisesAfter, [this, uid, amount] {
    const SeatView* view = viewOf(uid);
    if (view) effects_.playGapleAddMoneyResult(DiceRes::winNumberPath, amount, view->pointAt(kPassIncome));
  });
}

void SeatManager::gameResultAnim(int uid, std::int64_t change) {
  const SeatView* view = viewOf(uid);
  // A change of 0 shows nothing. A gain brings chips from the pot and the win animation; a loss
  // gets only the falling number's picture set, after the same delay.
  if (!view || change == 0) return;
  if (change > 0) {
    animManager_.playAnim(potCoinPosition(), view->plate().coinPoint(), burstAt(*view));
    animManager_.winAnim(view->pointAt());
  }
  amounts_.delayCall(kAmountRisesAfter, [this, uid, change] { playResultAddMoney(uid, change); });
}

void SeatManager::playResultAddMoney(int uid, std::int64_t change) {
  const SeatView* view = viewOf(uid);
  if (!view) return;
  // On the right the text ends at its point and on the left it starts there, so a long amount
  // grows towards the middle and not over the seat.
  effects_.playGapleAddMoneyResult(change > 0 ? DiceRes::winNumberPath : DiceRes::loseNumberPath, change,
                                   view->pointAt(kResultAmounts[rotation().indexOf(view->place())]), 1,
                                   inward(view->place()) < 0 ? AmountAnchor::endsAt : AmountAnchor::startsAt);
}

}  // namespace gaple
