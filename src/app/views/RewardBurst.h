#pragma once

#include "ui/Types.h"

namespace app {

// The light behind a reward: rays and circles that burst from its position once, and glows that keep turning.
class RewardBurst : public ui::Node {
 public:
  RewardBurst();

 private:
  void addGlows();
  void addRay(float degrees);
  void addCircles();
};

}  // namespace app
