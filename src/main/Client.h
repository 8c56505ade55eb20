#pragma once

#include <string>

#include "app/Services.h"
#include "app/Settings.h"
#include "update/UpdateController.h"

namespace parlor {

// The whole app over a set of ports: the desktop's in the program, doubles in the tests. Making one builds the services
// and registers every feature and game; `qv().app.run()` then enters the first scene.
class Client {
 public:
  // `resourceFolder` holds the baked resources: "common" and one folder for each market.
  Client(const engine::Services::Setup& setup, app::Settings settings, const std::string& resourceFolder);

 private:
  // Before the services are made, so that they read the patched texts.
  update::UpdateController& applyPatches();

  const app::Settings settings_;
  update::UpdateController update_;
  app::Services services_;
};

}  // namespace parlor
