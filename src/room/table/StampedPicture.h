#pragma once

#include <vector>

#include "room/Types.h"

namespace room {

// A picture laid over another at its own size, centred at a point of it (from its bottom left, y up).
struct Stamp {
  Picture picture;
  Vec2 at;
};

// The picture with the stamps painted on it once: one node where there were several, as for thousands of chips that
// carry their digits.
Picture stamped(const Picture& picture, const std::vector<Stamp>& stamps);

}  // namespace room
