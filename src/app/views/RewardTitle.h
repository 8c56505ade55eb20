#pragma once

#include <optional>

#include "ui/Types.h"

namespace app {

// The banner over a reward. Its title drops in, flashes, is swept by a light, and then twinkles.
class RewardTitle : public ui::Node {
 public:
  // Without a number of sweep frames, the market's style gives it.
  explicit RewardTitle(std::optional<int> sweepFrames = std::nullopt);

 private:
  void flash();
  void sweep();
  void twinkle();

  std::optional<int> sweepFrames_;
};

}  // namespace app
