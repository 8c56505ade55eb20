#pragma once

#include <cstdint>
#include <cstdlib>

#include "base/Text.h"

namespace support {

// PARLOR_KILLS is the number of kills that must fall inside each case's phase (1 when it is not set).
inline int killsWanted() {
  const char* wanted = std::getenv("PARLOR_KILLS");
  return wanted ? base::parseInt(wanted).value() : 1;
}

// The kill times are drawn from PARLOR_KILL_SEED (1 when it is not set), which a failure prints.
inline std::uint64_t killSeed() {
  const char* seed = std::getenv("PARLOR_KILL_SEED");
  return seed ? static_cast<std::uint64_t>(base::parseInt(seed).value()) : 1;
}

}  // namespace support
