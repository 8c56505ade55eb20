#pragma once

#include <functional>

#include "base/Time.h"
#include "engine/Geometry.h"

namespace engine {

// One step of the finger, in world coordinates.
struct Touch {
  enum class Phase { Began, Moved, Ended, Cancelled };

  Phase phase = Phase::Began;
  Vec2 point, start, previous;
  unsigned press = 0;  // counts the presses: every phase of one press carries its number
  // The press was made after this moment, the last frame before it came in; a long frame may have held it since.
  base::Seconds madeAfter{};
};

// The answer counts only for Began: true claims the touch and brings its later phases, false declines it.
using TouchHandler = std::function<bool(const Touch&)>;

struct TouchOptions {
  // A claimed touch is withheld from the nodes below.
  bool swallow = true;
  // Offered touches outside the node's box too.
  bool anywhere = false;
  // Offered touches that a descendant swallows, so that a list can turn one into a drag (Touches::capture).
  bool watchDescendants = false;
};

}  // namespace engine
