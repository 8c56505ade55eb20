#pragma once

#include <optional>

#include "engine/Sprite.h"

namespace engine {

// The widths of a picture's edges that do not stretch.
struct Insets {
  float left = 0, top = 0, right = 0, bottom = 0;
};

// A picture stretched to any size with its corners intact, anchored at its centre. Resize it with setSize().
// In a box too small for them the corners shrink.
class NineSlice : public Sprite {
 public:
  // Without a size it takes the picture's; without insets the middle third stretches.
  explicit NineSlice(Picture picture, std::optional<Size> size = {}, std::optional<Insets> insets = {});

  void setInsets(const Insets& insets) { insets_ = insets; }

 protected:
  void draw(Canvas& canvas, const DrawState& state) override;
  // A new picture keeps the box.
  void fitPicture() override {}

 private:
  std::optional<Insets> insets_;
};

}  // namespace engine
