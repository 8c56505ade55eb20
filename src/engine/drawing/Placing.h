#pragma once

#include <cmath>
#include <numbers>

#include "engine/Geometry.h"

namespace engine {

// Scales, turns clockwise and then moves: for particles and bones, which are not nodes.
inline Affine placing(Vec2 position, float degrees, Vec2 scale = {1, 1}) {
  const float angle = degrees * std::numbers::pi_v<float> / 180, cosine = std::cos(angle), sine = std::sin(angle);
  return {cosine * scale.x, -sine * scale.x, sine * scale.y, cosine * scale.y, position.x, position.y};
}

}  // namespace engine
