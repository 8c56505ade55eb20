#pragma once

#include <vector>

#include "core/SchedulerPool.h"
#include "engine/Sheet.h"
#include "room/Types.h"

namespace engine {
class Particles;
}

namespace room {

// The banner over the table when the own player wins a hand: it zooms in under a pulsing light, with three bursts,
// a fourth at its centre and a run of sparkles, and goes after 4.8 s or when the table is cleared. The banner takes
// the name it is given (Pok Deng, QiuQiu, Sangong).
class YouWin : public Node {
 public:
  explicit YouWin(std::string_view name);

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

}  // namespace room
