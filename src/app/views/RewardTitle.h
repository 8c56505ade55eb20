#pragma once

#include "ui/Types.h"

namespace app {

// The banner over a reward. Its title drops in, flashes, is swept by a light, and then twinkles.
class RewardTitle : public ui::Node {
 public:
  RewardTitle();

 private:
  void flash();
  void sweep();
  void twinkle();
};

}  // namespace app
