#pragma once

#include <functional>

#include "support/soak/Report.h"

namespace support {
struct WorldOptions;
}

namespace soak {

struct Options {
  // Decides the market, the device and the window too; any 18 seeds in a row have every combination.
  std::uint64_t seed = 1;
  base::Seconds length = 1h;
  std::function<void(const std::string& line)> trace;  // hears of every deed, screen and spell of weather
  std::string failurePicture;                          // where a picture of the screen goes on a failure
  std::function<void()> onLaunch;                      // after every start of the app
};

support::WorldOptions worldOf(std::uint64_t seed);

// One random player's time with the app, from its installation to the end or to the first fault. The same options give
// the same run.
Report run(const Options& options);

}  // namespace soak
