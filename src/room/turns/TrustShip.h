#pragma once

#include "room/turns/TableCover.h"

namespace room {

// Covers the table while the server plays for the player, and offers to end that.
class TrustShip : public TableCover {
 public:
  explicit TrustShip(Vec2 buttonAt);
};

}  // namespace room
