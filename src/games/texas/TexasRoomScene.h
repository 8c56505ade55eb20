/*
 * Declares the scene that owns the seats and the controller; the controller is the last member
 * because building it uses the dealer and the seats.
 */
#pragma once

#include "games/texas/DiceRoomController.h"
#include "room/RoomScene.h"

namespace texas {

// The hold'em table, for chips or gold.
class TexasRoomScene : public room::RoomScene {
 public:
  static constexpr std::string_view kName = "TexasRoomScene";

  TexasRoomScene();

  bool isInHand() const override { return controller_.getISIngame(); }

 private:
  void openRulePop() override;
  Context addViews();

  DealerManager& dealer_;
  SeatManager seats_;
  DiceRoomController controller_;
};

}  // namespace texas
