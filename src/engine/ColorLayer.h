#pragma once

#include "engine/Node.h"

namespace engine {

// A rectangle of one colour, anchored at its bottom left corner. The colour's alpha does not fade its children.
class ColorLayer : public Node {
 public:
  // Covers the screen.
  explicit ColorLayer(Color color);
  ColorLayer(Color color, Size size);

  void setFill(Color color) { fill_ = color; }

 protected:
  void draw(Canvas& canvas, const DrawState& state) override;

 private:
  Color fill_;
};

}  // namespace engine
