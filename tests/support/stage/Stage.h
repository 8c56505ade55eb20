#pragma once

#include <gtest/gtest.h>

#include "engine/Scene.h"
#include "support/stage/TestPorts.h"

namespace support {

// A fixture with the engine's services and an empty running scene. An error in a callback or a missing resource fails
// the test, unless it sets hooks of its own.
class Stage : public testing::Test, public TestPorts {
 protected:
  explicit Stage(const TestPortOptions& options = {});

  engine::Scene& scene() { return *services.director.runningScene(); }

  engine::Services services{setup()};
};

// For the fixtures of higher floors: sets the failing hooks and enters an empty scene.
void raiseCurtain(engine::Services& services);

}  // namespace support
