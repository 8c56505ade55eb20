#pragma once

#include "app/BaseScene.h"

namespace hall {

// The scene that follows the login and that every room returns to.
class HallScene : public app::BaseScene {
 public:
  HallScene();

 private:
  void onEnterTransitionFinish() override;
};

}  // namespace hall
