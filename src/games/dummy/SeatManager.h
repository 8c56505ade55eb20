#pragma once

#include "games/dummy/TableModel.h"
#include "games/dummy/TableNodes.h"
#include "games/dummy/views/SeatView.h"
#include "room/seats/Seats.h"

namespace dummy {

// The four seats, the own one always at view 2. They show what the model says of each player: score, cards in hand
// and whether they are ready.
class SeatManager : public room::SeatsOf<SeatView> {
 public:
  explicit SeatManager(const TableNodes& nodes);

  // Every seat as the model has it.
  void showFrom(const TableModel& model);
  // A change of the player's score rises at their seat.
  void playAddScore(int uid, int delta);
  void getCardAction(int uid);
  void broadcastWinTimes(const protocol::dummy::WinTimes& times);
  void hideWinnerHats();
};

}  // namespace dummy
