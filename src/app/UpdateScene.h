#pragma once

#include "engine/Scene.h"

namespace update {
class UpdateController;
}

namespace app {

// An empty scene for running the updater with nothing else on screen.
class UpdateScene : public engine::Scene {
 public:
  explicit UpdateScene(update::UpdateController& controller) : controller_(controller) {}

  update::UpdateController& controller() const { return controller_; }

 private:
  update::UpdateController& controller_;
};

}  // namespace app
