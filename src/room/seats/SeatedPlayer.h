#pragma once

#include <cstdint>

#include "app/UserInfo.h"

namespace room {

// What every game knows of a player at its table.
struct SeatedPlayer {
  int uid = 0;
  int seatId = 0;           // as the server sent it; Seats turns away a player whose seat does not exist
  std::int64_t amount = 0;  // as sent; Seats::amountOf gives it never below 0
  app::UserInfo info;
  bool waiting = false;  // sits behind the veil: not dealt in, or folded
};

}  // namespace room
