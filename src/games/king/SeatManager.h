#pragma once

#include "core/SchedulerPool.h"
#include "games/king/TableNodes.h"
#include "games/king/views/SeatView.h"
#include "protocol/messages/King.h"
#include "room/seats/Seats.h"

namespace room {
class AnimManager;
}

namespace king {

// The five seats, with the amounts that rise at them.
class SeatManager : public room::SeatsOf<SeatView> {
 public:
  SeatManager(const TableNodes& nodes, room::AnimManager& effects);

  // What a call moves: the caller's gain and the called player's loss rise at their seats.
  void passAnim(const protocol::king::CallPaid& paid);
  // The winner's ring, and the change of the round rising at the seat.
  void gameResultAnim(int uid, std::int64_t change);
  // Drops the amounts that have yet to rise.
  void cancelAmounts() { amounts_.clearAll(); }

 private:
  void playResultAddMoney(int uid, std::int64_t change);

  Node& animNode_;
  room::AnimManager& effects_;
  poker::SchedulerPool amounts_{*this};
};

}  // namespace king
