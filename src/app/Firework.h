#pragma once

#include "base/Time.h"
#include "engine/Sprite.h"

namespace app {

// A background decoration that bursts again and again. There are four colours, numbered from 1.
class Firework : public engine::Sprite {
 public:
  Firework(int number, base::Seconds firstWait);

 private:
  void playFireWorkAnim();
  void reload();
};

}  // namespace app
