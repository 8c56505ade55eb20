#pragma once

#include <map>
#include <optional>
#include <string>

#include "base/Time.h"

namespace soak {

// What a run came to.
struct Report {
  std::optional<std::string> failure;
  base::Seconds played{};
  // By "<kind> <name>": how often it came to each scene, place and popup, and what else it did and went through.
  std::map<std::string, int> counts;
};

}  // namespace soak
