#pragma once

#include "games/pokdeng/PokDengRoomController.h"
#include "room/RoomScene.h"

namespace room {
class TableLight;
}

namespace pokdeng {

// The Pok Deng table, for chips or gold.
class PokDengRoomScene : public room::RoomScene {
 public:
  static constexpr std::string_view kName = "PokDengRoomScene";

  PokDengRoomScene();

  bool isInHand() const override { return controller_.isInHand(); }
  // The dealer steps down before leaving.
  bool refusesToLeave() override;

 private:
  void openRulePop() override;
  Context addViews();

  DealerManager& dealer_;
  room::TableLight& light_;
  SeatManager seats_;
  // Over the seats, under the felt and the bet bar: the dealer button stays clear of the dealer's cards.
  Node& overSeats_;
  PokDengRoomController controller_;
};

}  // namespace pokdeng
