/*
 * Sets the failing hooks before the first scene is entered, so that an error in that very frame
 * fails the test too.
 */
#include "support/stage/Stage.h"

namespace support {

Stage::Stage(const TestPortOptions& options) : TestPorts(options) { raiseCurtain(services); }

void raiseCurtain(engine::Services& services) {
  services.onMissing = [](const std::string& what) { ADD_FAILURE() << "missing: " << what; };
  services.director.onError = [](const std::string& message) { ADD_FAILURE() << "error: " << message; };
  services.director.replaceScene(std::make_unique<engine::Scene>());
  services.director.frame();
}

}  // namespace support
