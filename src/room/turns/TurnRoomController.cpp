/*
 * Turns server news and seat changes into the state of the table: countdown, waiting tip, turn
 * clock, in-hand flag, change button and auto play. A ready time ends the wait and may start the
 * countdown, `beginGame` stops it and clears the last result, and `endGame` ends the hand. Auto
 * play is held in `isTrustShip_`, apart from its cover, so the cover can be closed and shown again
 * while the mode lasts. Leaving the own seat or logging in ends the mode.
 */
#include "room/turns/TurnRoomController.h"

#include "app/LeaveRoom.h"
#include "app/Services.h"
#include "room/TableBalance.h"
#include "room/popups/RoomUserInfoPopup.h"
#include "room/seats/Seats.h"
#include "room/turns/ReadyCountdown.h"
#include "room/turns/SeatEffects.h"
#include "room/turns/TrustShip.h"
#include "room/turns/TurnRoomScene.h"

namespace room {
namespace {

constexpr int kAutoPlayOff = 0, kAutoPlayOn = 1;

}  // namespace

TurnRoomController::TurnRoomController(TurnRoomScene& scene, Seats& seats, ControllerOptions options, CoverLook cover,
                                       TurnClock::Redrawn redrawn)
    : RoomController(scene, seats, std::move(options)),
      balances(seats),
      scene_(scene),
      seats_(seats),
      cover_(cover),
      clock_(seats, redrawn) {
  addFlow(clock_);
  qv().bus.addListener(EVT_PLAYER_CARD_CLOSED, *this, [this] { cardToReopen_ = 0; });
  routes.watch([this](const protocol::Packet& packet) { balances.dropThoseOvertakenBy(packet); });
  routes.to(*this, &TurnRoomController::onReadyTime, &TurnRoomController::onAutoPlay);
}

void TurnRoomController::onReadyTime(const protocol::ReadyTime& ready) {
  if (seats_.isSelfSeated()) scene_.setChgBtnVisible(false);
  hideWait();
  // A time of 0 starts no countdown, and leaves one that is running as it is.
  if (ready.time > 0) scene_.readyCountdown().startTimerCountDown(ready.time);
  clearResultAnim();
}

void TurnRoomController::onSatDown(int uid, SeatView& view) {
  playSeatMove(scene_.animNode(), view.pointAt());
  if (uid == ownUid()) showWait();
}

void TurnRoomController::onStoodUp(int uid) {
  if (uid == ownUid()) {
    endAutoPlay();
    scene_.setInHand(false);
    scene_.setChgBtnVisible(true);
  }
  // With the default of 2, a list of one player stops the countdown, and a list of two ends here.
  if (seats_.players().size() >= fewestPlayers()) return;
  scene_.setChgBtnVisible(true);
  scene_.readyCountdown().stopTimerCountDown();
  clearResultAnim();
}

bool TurnRoomController::acceptTurnLogin(int ret, int level) {
  // All of this is cleared whether or not the login is accepted; here the result decides just the
  // change button.
  balances.clear();
  endTurn();
  endAutoPlay();
  hideWait();
  clearResultAnim();
  scene_.setInHand(false);
  scene_.animNode().removeAllChildren();
  scene_.readyCountdown().stopTimerCountDown();
  const bool accepted = acceptLogin(ret, level);
  scene_.setChgBtnVisible(accepted);
  return accepted;
}

void TurnRoomController::beginGame(bool dealtIn) {
  endTurn();
  hideWait();
  clearResultAnim();
  scene_.readyCountdown().stopTimerCountDown();
  scene_.setInHand(dealtIn);
  // For a player who is not dealt in, the button stays as it was.
  if (dealtIn) scene_.setChgBtnVisible(false);
}

void TurnRoomController::endGame() { scene_.setInHand(false); }

void TurnRoomController::showWait() {
  seats_.setWaiting(ownUid(), true);
  scene_.notStartTipNode().setVisible(true);
  scene_.setChgBtnVisible(true);
}

void TurnRoomController::hideWait() {
  seats_.clearWaiting();
  scene_.notStartTipNode().setVisible(false);
}

void TurnRoomController::startTurn(int uid, int seconds) { clock_.start(uid, base::Seconds(seconds)); }

void TurnRoomController::endTurn() { clock_.stop(); }

void TurnRoomController::coverAgain() {
  // Looks for an open cover first, or two would lie on one another.
  if (isTrustShip_ && !qv().popups.find<TrustShip>()) ui::show<TrustShip>(cover_);
}

void TurnRoomController::restoreAutoPlay(bool on) { on ? beginAutoPlay() : endAutoPlay(); }

void TurnRoomController::closePlayerCards() {
  while (auto* card = qv().popups.find<RoomUserInfoPopup>()) qv().popups.removePopup(*card);
}

void TurnRoomController::onAutoPlay(const protocol::AutoPlay& autoPlay) {
  if (autoPlay.isAuto == kAutoPlayOn) return beginAutoPlay();
  // Values other than 0 and 1 change nothing.
  if (autoPlay.isAuto != kAutoPlayOff) return;
  // Read first, because `endAutoPlay` sets it to 0.
  const int cardUid = cardToReopen_;
  endAutoPlay();
  if (cardUid > 0) ui::show<RoomUserInfoPopup>(cardUid, cardOptions_);
}

// An open player card slides away, to come back when auto play is cancelled. A question whether to leave, which the
// player may be answering at that moment, is asked again over the cover.
void TurnRoomController::beginAutoPlay() {
  // Must be asked before the loop below removes the question with the other popups.
  const bool askedToLeave = qv().popups.find(app::kLeaveQuestion) != nullptr;
  RoomUserInfoPopup* card = qv().popups.find<RoomUserInfoPopup>();
  for (ui::Panel* popup : qv().popups.getPopups()) {
    if (popup != card) qv().popups.removePopup(*popup);
  }
  if (card) {
    cardToReopen_ = card->getUid();
    cardOptions_ = card->options();
    card->moveTop();
  }
  isTrustShip_ = true;
  ui::show<TrustShip>(cover_);
  onAutoPlayChanged();
  if (askedToLeave) app::leaveRoom(scene_, app::LeaveBy::menu);
}

void TurnRoomController::endAutoPlay() {
  cardToReopen_ = 0;
  qv().bus.pushEvent(app::events::GAPLE_LEWAT, app::events::Lewat::autoPlayEnded);
  // The hook runs only when the mode was on, though the event goes out each time.
  if (std::exchange(isTrustShip_, false)) onAutoPlayChanged();
}

}  // namespace room
