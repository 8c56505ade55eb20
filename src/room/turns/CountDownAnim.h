#pragma once

#include "engine/Sprite.h"
#include "room/Types.h"
#include "room/turns/TurnsRes.h"

namespace room {

// The bubble that counts the seconds to the next game. It removes itself a second after 0.
class CountDownAnim : public Sprite {
 public:
  explicit CountDownAnim(int count = 5, const Picture& bubble = TurnsRes::Gaple_count_down);

 private:
  void showCount();

  int count_;
  Label& label_;
};

}  // namespace room
