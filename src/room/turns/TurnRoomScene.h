#pragma once

#include "room/RoomScene.h"

namespace room {

class ReadyCountdown;

// The shell of the games in which the players take turns and the server plays for whoever is too slow: Gaple and King.
class TurnRoomScene : public RoomScene {
 public:
  bool isInHand() const override { return isInHand_; }
  // Dealt into the running game.
  void setInHand(bool inHand) { isInHand_ = inHand; }

  // What TurnRoomController draws on.
  virtual Node& animNode() const = 0;
  virtual Node& notStartTipNode() const = 0;
  virtual ReadyCountdown& readyCountdown() const = 0;

 protected:
  using RoomScene::RoomScene;

 private:
  bool isInHand_ = false;
};

}  // namespace room
