#pragma once

#include "games/dice/DiceRoomController.h"
#include "games/dice/views/AreaLayer.h"
#include "games/dice/views/ChipBar.h"
#include "games/dice/views/ChipLayer.h"
#include "games/dice/views/Cup.h"
#include "games/dice/views/History.h"
#include "games/dice/views/WaitingDisplay.h"
#include "room/RoomScene.h"
#include "room/seats/PlacedSeat.h"
#include "room/table/BettingClock.h"
#include "room/table/HouseBanker.h"

namespace dice {

// A dice table: nine seats round a felt of bet areas, the cup at the top and the own chips at the bottom.
class DiceRoomScene : public room::RoomScene {
 public:
  // `streaks` are the app's, for every Hi-Lo room of its run.
  DiceRoomScene(const Variant& variant, rules::WinStreaks& streaks);

  const Variant& variant() const { return variant_; }
  const DiceRoomController& controller() const { return controller_; }
  const ChipLayer& chips() const { return chips_; }
  ChipLayer& chips() { return chips_; }
  const Cup& cup() const { return cup_; }
  const History& history() const { return history_; }
  const Seats& seats() const { return seats_; }

 private:
  void openRulePop() override;

  const Variant& variant_;
  Node& stakes_;
  AreaLayer& areas_;
  Node& seatLayer_;
  ChipLayer& chips_;
  room::HouseBanker& banker_;
  Cup& cup_;
  WaitingDisplay& waiting_;
  room::BettingClock& clock_;
  History& history_;
  ChipBar& bar_;
  room::SeatLayout seatLayout_;
  Seats seats_;
  DiceRoomController controller_;
};

}  // namespace dice
