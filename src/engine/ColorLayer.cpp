/*
 * Draws one rectangle over the node's own box, its colour multiplied by the inherited tint, and
 * issues no fill when its alpha is zero.
 */
#include "engine/ColorLayer.h"

#include "engine/Canvas.h"
#include "engine/Services.h"

namespace engine {

ColorLayer::ColorLayer(Color color) : ColorLayer(color, services().screen) {}

ColorLayer::ColorLayer(Color color, Size size) : Node(size), fill_(color) {}

void ColorLayer::draw(Canvas& canvas, const DrawState& state) {
  if (fill_.a > 0) canvas.fill({{}, size()}, {state.transform, state.opacity, state.tint * fill_});
}

}  // namespace engine
