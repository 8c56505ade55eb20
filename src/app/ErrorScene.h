#pragma once

#include <string>

#include "engine/Scene.h"

namespace app {

// What a debug build shows when an error reaches the global handler.
class ErrorScene : public engine::Scene {
 public:
  explicit ErrorScene(const std::string& report);
};

}  // namespace app
