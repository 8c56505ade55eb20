#pragma once

#include "games/gaple/HandFlow.h"
#include "games/gaple/SeatManager.h"
#include "room/turns/DealerFlow.h"
#include "room/turns/TurnRoomController.h"

namespace gaple {

class PotView;

// The Gaple table's controller: the login and its restored hand, the antes and the result. The hand, the turn clock
// and the dealer's mark are its flows.
class DiceRoomController : public room::TurnRoomController {
 public:
  DiceRoomController(room::TurnRoomScene& scene, const TableNodes& nodes, SeatManager& seats);

 private:
  void clearResultAnim() override;
  void onAutoPlayChanged() override { hand_.checkLewat(); }
  void onSatDown(int uid, room::SeatView& view) override;

  void enterGame(const protocol::gaple::LoginReply& reply);
  void restoreGame(const protocol::gaple::LoginReply& snapshot);
  void start(const protocol::gaple::Start& start);
  void onResult(const protocol::gaple::Result& result);
  void clearGame();

  SeatManager& seatManager_;
  HandFlow hand_;
  room::DealerFlow dealer_;
  PotView& pot_;
  poker::SchedulerPool startSteps_{*this};
};

}  // namespace gaple
