#pragma once

#include "baker/drawing/Canvas.h"

namespace baker {

// Draws a recipe's layers, the first at the bottom, around the canvas's origin.
void drawLayers(Canvas& canvas, Value layers);

Image render(Value recipe);

}  // namespace baker
