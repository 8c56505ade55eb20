#pragma once

#include "engine/Sprite.h"

namespace ui {

struct Twinkling {
  engine::Vec2 at;
  base::Seconds wait;
  float scale;
  base::Seconds time;  // of each of its three steps
  float rotation = 0, opacity = 255;
};

// A star that pops up, fades away and comes again for ever.
class Twinkle : public engine::Sprite {
 public:
  // Its place counts from `origin`.
  Twinkle(engine::Picture star, const Twinkling& twinkling, engine::Vec2 origin = {});
};

}  // namespace ui
