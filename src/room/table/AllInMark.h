#pragma once

#include <array>

#include "room/Types.h"

namespace room {

// The turning ring, the stars and the plate of a seat that is all-in, placed from the seat's centre. It plays for as
// long as it is there.
class AllInMark : public Node {
 public:
  struct Look {
    float ringScale;
    float ringFloor;  // the top of the stack's plate, which the ring must not cover
    Vec2 plateAt;
    std::array<Vec2, 3> starsAt;
  };
  static constexpr Look kOthersLook{0.8f, -46, {0, -35}, {{{-51, -59}, {41, -41}, {65, -58}}}};
  static constexpr Look kOwnLook{1.1f, -56, {0, -38}, {{{-66, -74}, {49, -52}, {65, -58}}}};

  explicit AllInMark(const Look& look);
};

}  // namespace room
