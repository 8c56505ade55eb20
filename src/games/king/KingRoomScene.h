#pragma once

#include "games/king/DiceRoomController.h"
#include "room/turns/TurnRoomScene.h"

namespace king {

// A King table: five players, five cards each, who draw and discard to end with the fewest points.
class KingRoomScene : public room::TurnRoomScene {
 public:
  static constexpr std::string_view kName = "KingRoomScene";

  KingRoomScene();

  Node& animNode() const override { return nodes_.animNode; }
  Node& notStartTipNode() const override { return nodes_.notStartTipNode; }
  room::ReadyCountdown& readyCountdown() const override { return readyCountdown_; }
  const DiceRoomController& controller() const { return controller_; }

 private:
  void openRulePop() override;
  void addWaitTip();

  TableNodes nodes_{*this};
  Node& countdownNode_;
  room::ReadyCountdown& readyCountdown_;
  SeatManager seats_{nodes_, effects()};
  DiceRoomController controller_{*this, nodes_, seats_};
};

}  // namespace king
