#pragma once

#include "base/Time.h"
#include "engine/Sprite.h"
#include "room/Types.h"

namespace room {

// A word of the round across the middle of a banker table; it comes in, goes by itself and removes itself.
class Banner : public Sprite {
 public:
  enum class Entrance {
    // Grows out of nothing with a bounce in 0.8 s, then fades out as it rises 60 px in 1.2 s.
    pop,
    // Fades in as it falls from three times its size with a bounce in 1.2 s, holds 0.8 s and goes.
    land,
  };
  static constexpr base::Seconds kShown = 2s;

  Banner(const Picture& picture, Entrance entrance);
};

}  // namespace room
