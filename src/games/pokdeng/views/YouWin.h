#pragma once

#include <vector>

#include "core/SchedulerPool.h"
#include "engine/Sheet.h"
#include "games/pokdeng/Types.h"

namespace engine {
class Particles;
}

namespace pokdeng {

// The banner over the table when the own player wins a hand: it zooms in under a pulsing light, with three bursts,
// a fourth at its centre and a run of sparkles, and goes after 4.8 s or when the table is cleared. Named
// pokdeng.youWin.
class YouWin : public Node {
 public:
  YouWin();

  void play();
  void hide();

 private:
  engine::Sheet frames_;
  Sprite& light_;
  Sprite& banner_;
  Sprite& sparkles_;
  std::vector<engine::Particles*> bursts_;
  engine::Particles& centre_;
  poker::SchedulerPool timers_{*this};
};

}  // namespace pokdeng
