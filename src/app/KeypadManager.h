#pragma once

namespace engine {
class Scene;
}

namespace app {

// The back key: it closes whatever is on top, and otherwise leaves the current place.
class KeypadManager {
 public:
  static void addToScene(engine::Scene& scene);
  // Asks whether to leave the app, and ends it on OK.
  static void showExitPopup();
};

}  // namespace app
