#pragma once

#include <optional>

#include "app/Const.h"
#include "room/Types.h"

namespace room {

// The sizes of a seat's parts and their offsets from its centre.
struct SeatLook {
  struct Plate {
    Vec2 at{0, -62};
    Size size{116, 32};
    float textSize = 24;
    Color textColor;
    bool blankIfNegative = false;  // otherwise it reads 0
    bool hasCoin = false;
    bool opensShop = false;  // and says so with a plus sign
  };

  float diameter = 113;  // of the avatar; frame, veil and ring follow it
  Plate plate;
  std::optional<Vec2> nameAt;  // no name without it
  Vec2 vipAt{0, 52}, giftAt{-52, -21};
  Vec2 chatAt{-5, 20};
  app::Const::Direction chatDirection = app::Const::DIRECTION_LEFT;
  Vec2 faceAt{0, -30};
};

}  // namespace room
