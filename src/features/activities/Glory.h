#pragma once

#include <span>
#include <string_view>

#include "base/Time.h"

#include "engine/Geometry.h"
#include "ui/Types.h"

namespace activities {

// How one star twinkles: it fades in, fades out and rests, for ever.
struct StarBeat {
  engine::Vec2 at;  // from the centre of what it shines around
  base::Seconds fadeIn, fadeOut, rest;
};

// A light that turns counter-clockwise once every 16 s behind whatever is added after it, centred on `at`.
void addTurningLight(ui::Node& parent, engine::Vec2 at, std::string_view picture);
// Stars that twinkle around `at`, each in its own beat.
void addStars(ui::Node& parent, engine::Vec2 at, std::span<const StarBeat> stars);

}  // namespace activities
