#pragma once

#include "room/turns/TableCover.h"
#include "room/turns/TurnsRes.h"

namespace room {

// How a table draws its cover: the button, from the screen's centre, and the shade over the table.
struct CoverLook {
  Vec2 buttonAt;
  std::string_view button = TurnsRes::Gaple_trustship, shade = TurnsRes::Gaple_trans;
};

// Covers the table while the server plays for the player, and offers to end that.
class TrustShip : public TableCover {
 public:
  explicit TrustShip(const CoverLook& look);
};

}  // namespace room
