#pragma once

#include <cstdint>
#include <string>

namespace app {

// The level, 1 to 60, that an amount of experience has reached.
struct PlayerLevel {
  static PlayerLevel of(std::int64_t exp);

  std::string text() const { return "LV." + std::to_string(level); }

  int level;
  double progress;  // towards the next, 0 to 1
};

}  // namespace app
