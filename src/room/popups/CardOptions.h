#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string_view>

#include "room/RoomStyle.h"
#include "room/Types.h"

namespace base {
class Json;
}

namespace room {

// A game's own lines of a player's record, laid on the player card below the profile.
class CardRecord : public Node {
 public:
  // The entry of the record for the game being played; null when the reply holds none.
  virtual void fill(const base::Json* record) = 0;
};

struct CardProp {
  int id;
  std::string_view picture;
};

// What sets one table's player card apart.
struct CardOptions {
  RoomSkin skin = RoomSkin::common;
  // In place of the games played and the biggest win.
  std::function<std::unique_ptr<CardRecord>()> record;
  std::span<const CardProp> props;  // left to right; none gives the common five
  // A removal of a friend that is answered after the card has closed still says how it went and tells the friend list.
  bool removalOutlivesCard = false;
};

}  // namespace room
