#pragma once

#include "engine/Particles.h"
#include "ui/Res.h"

namespace hall {

// The rays and stars that play on the icon of either money tree.
inline void addMoneyTreeGlitter(engine::Node& icon) {
  const engine::Vec2 crown = icon.center() + engine::Vec2{0, 11};
  icon.add<engine::Particles>({.at = crown, .scale = 0.8f, .z = -2}, Res::moenytree_rayParticle);
  icon.add<engine::Particles>({.at = crown}, Res::moenytree_starParticle);
}

}  // namespace hall
