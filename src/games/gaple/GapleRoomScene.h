#pragma once

#include "games/gaple/DiceRoomController.h"
#include "room/turns/TurnRoomScene.h"

namespace gaple {

// A Gaple table: four players, seven tiles each, and one chain with two open ends.
class GapleRoomScene : public room::TurnRoomScene {
 public:
  static constexpr std::string_view kName = "GapleRoomScene";

  GapleRoomScene();

  Node& animNode() const override { return nodes_.animNode; }
  Node& notStartTipNode() const override { return nodes_.notStartTipNode; }
  room::ReadyCountdown& readyCountdown() const override { return readyCountdown_; }

 private:
  void openRulePop() override;
  void addWaitTip();

  TableNodes nodes_{*this};
  room::ReadyCountdown& readyCountdown_;
  SeatManager seats_{nodes_, effects()};
  DiceRoomController controller_{*this, nodes_, seats_};
};

}  // namespace gaple
