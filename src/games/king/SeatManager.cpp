/*
 * Makes amounts rise at the seats after a call is paid or a round ends. Each amount waits in
 * amounts_, and its seat is looked up again when the delay is over, because the player may no
 * longer have one.
 */
#include "games/king/SeatManager.h"

#include "app/MoneyUtil.h"
#include "app/Services.h"
#include "base/Saturating.h"
#include "games/king/DiceRes.h"
#include "room/anim/AnimManager.h"
#include "room/turns/SeatEffects.h"
#include "ui/Audio.h"

namespace king {
namespace {

constexpr base::Seconds kPassRisesAfter = 0.5s, kResultRisesAfter = 1.2s;
constexpr Vec2 kAmountAt{0, 40};

}  // namespace

SeatManager::SeatManager(const TableNodes& nodes, room::AnimManager& effects)
    : SeatsOf(nodes.seatNode, {.rotation = {.seats = GapleConst::UserNum, .ownPlace = kOwnPlace},
                               .sitRequest = room::SitRequest::anySeat}),
      animNode_(nodes.animNode),
      effects_(effects) {}

void SeatManager::passAnim(const protocol::king::CallPaid& paid) {
  // Nothing rises unless both players have a seat at the start. After the delay each side is
  // checked alone, so one can still show without the other.
  if (!viewOf(paid.uid) || !viewOf(paid.touid)) return;
  amounts_.delayCall(kPassRisesAfter, [this, paid] {
    if (const SeatView* view = viewOf(paid.uid)) {
      effects_.playGapleAddMoneyResult(DiceRes::winNumberPath, paid.winmoney, view->pointAt(kAmountAt));
    }
    if (const SeatView* view = viewOf(paid.touid)) {
      effects_.playDiceMoneyResult(DiceRes::loseNumberPath, std::to_string(paid.losemoney), view->pointAt(kAmountAt));
    }
  });
}

void SeatManager::gameResultAnim(int uid, std::int64_t change) {
  const SeatView* view = viewOf(uid);
  if (!view) return;
  if (change > 0) {
    qv().sound.playSound(Audio::KING_CHANGE_CHIPS);
    room::winAnim(animNode_, view->pointAt());
  }
  // The ring and sound play at once, the amount 1.2 s later. A change of zero shows nothing.
  if (change != 0) amounts_.delayCall(kResultRisesAfter, [this, uid, change] { playResultAddMoney(uid, change); });
}

void SeatManager::playResultAddMoney(int uid, std::int64_t change) {
  const SeatView* view = viewOf(uid);
  if (!view) return;
  const bool gain = change > 0;
  // The sign is put in front by hand, so the amount is made positive: -1500 becomes 1500 after a
  // minus. The saturating subtraction keeps the lowest 64-bit value from overflowing when negated.
  const std::string text =
      (gain ? "+" : "-") + app::MoneyUtil::splitMoney(gain ? change : base::saturatingSub(0, change));
  effects_.playDiceMoneyResult(gain ? DiceRes::winNumberPath : DiceRes::loseNumberPath, text, view->pointAt(kAmountAt));
}

}  // namespace king
