#include "platform/Shape.h"

#include "platform/CairoPainter.h"

namespace platform {

Bitmap paintShape(const Shape& shape, PixelSize size) {
  Bitmap bitmap(size);
  const CairoPainter owned = cairoPainter(bitmap);
  cairo_t* painter = owned.get();
  for (const auto& [x, y] : shape.points) pangoCairo().cairo_line_to(painter, x, y);
  if (shape.closed) {
    pangoCairo().cairo_close_path(painter);
    setSource(painter, shape.fill);
    pangoCairo().cairo_fill_preserve(painter);
  }
  setSource(painter, shape.line);
  pangoCairo().cairo_set_line_width(painter, shape.lineWidth);
  pangoCairo().cairo_set_line_join(painter, CAIRO_LINE_JOIN_ROUND);
  pangoCairo().cairo_set_line_cap(painter, CAIRO_LINE_CAP_ROUND);
  pangoCairo().cairo_stroke(painter);
  return bitmap;
}

}  // namespace platform
