/*
 * Passes the model's state and the server's scores and win streaks on to the seat views, which the
 * base class holds. A change for a player without a view is dropped.
 */
#include "games/dummy/SeatManager.h"

#include "games/dummy/popups/PlayerCard.h"

namespace dummy {

SeatManager::SeatManager(const TableNodes& nodes)
    : SeatsOf(nodes.seatNode, {.rotation = {.seats = kViews, .firstPlace = Place{0}, .ownPlace = kOwnPlace},
                               .sitRequest = room::SitRequest::anySeat,
                               .card = playerCard()}) {}

void SeatManager::showFrom(const TableModel& model) {
  for (SeatView* view : views()) {
    // A view with uid 0 has nobody to look up. It keeps what it shows, and so does a view whose
    // player the model does not know.
    const Seated* seated = view->uid() != 0 ? model.player(view->uid()) : nullptr;
    if (!seated) continue;
    view->setUState(seated->uState);
    view->setCardNum(seated->cardNum);
    view->setScore(seated->score);
  }
}

void SeatManager::playAddScore(int uid, int delta) {
  if (SeatView* view = viewOf(uid)) view->playAddScore(delta);
}

void SeatManager::getCardAction(int uid) {
  if (SeatView* view = viewOf(uid)) view->getCardAction();
}

void SeatManager::broadcastWinTimes(const protocol::dummy::WinTimes& times) {
  for (const protocol::dummy::Streak& streak : times.users) {
    // A streak of 0 takes the hat off, while a player the message leaves out keeps theirs.
    if (SeatView* view = viewOf(streak.uid))
      streak.winTimes > 0 ? view->showWinnerHat(streak.winTimes) : view->hideWinnerHat();
  }
}

void SeatManager::hideWinnerHats() {
  for (SeatView* view : views()) view->hideWinnerHat();
}

}  // namespace dummy
