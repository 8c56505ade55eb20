#pragma once

#include <vector>

#include "platform/Bitmap.h"

namespace platform {

// A path of straight lines in pixels, y down. Alpha is not premultiplied here.
struct Shape {
  struct Point {
    float x, y;
  };
  std::vector<Point> points;
  bool closed = true;
  Rgba fill;
  Rgba line;
  float lineWidth = 0;
};

// With smooth edges.
Bitmap paintShape(const Shape& shape, PixelSize size);

}  // namespace platform
