#pragma once

#include <array>
#include <optional>
#include <vector>

#include "base/Json.h"
#include "engine/Picture.h"

namespace engine {

// The content of a ".particles" file; docs/formats.md explains each member.
struct ParticleEffect {
  struct Range {
    float least = 0, most = 0;
  };
  using Shade = std::array<float, 4>;  // red, green, blue and alpha, 0 to 255

  static ParticleEffect from(const base::Json& json);
  // At a share of a particle's life.
  Shade shadeAt(float progress) const;

  std::vector<Picture> pictures;
  Blend blend = Blend::Additive;
  std::optional<double> duration;
  float rate = 0;
  int burst = 0, limit = 0;
  Range life, radius, angle, speed, orbit, startSize, endSize, rotation, spin;
  Vec2 area, gravity;
  float drag = 0;
  bool aligned = false, trail = false;
  std::vector<Shade> shades;
};

}  // namespace engine
