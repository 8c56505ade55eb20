#pragma once

#include "room/Types.h"

namespace room {

// The two rings of light that pulse round an avatar when its turn comes. Scale it to the avatar, and put it behind.
class TurnLights : public Node {
 public:
  TurnLights();

  void play();

 private:
  Sprite& inner_;
  Sprite& outer_;
};

}  // namespace room
