/*
 * Wraps a cairo context for drawing shapes, paints and whole images onto one Image. Shape calls
 * add to the current path, and fill or stroke sets the paint over the path's bounds and consumes
 * it. For effects, aside draws on a separate image under the same transform, and put,
 * putSilhouette or keepOnly brings that image back pixel for pixel. Boxes are given by their
 * centre and size.
 */
#include "baker/drawing/Canvas.h"

#include <algorithm>
#include <cmath>

namespace baker {

// image_ has to be declared before cairo_, since the context is created on its surface.
Canvas::Canvas(Image image) : image_(std::move(image)), cairo_(cairo_create(image_.surface()), cairo_destroy) {
  cairo_set_line_join(cairo(), CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cairo(), CAIRO_LINE_CAP_ROUND);
}

double Canvas::zoom() const {
  cairo_matrix_t matrix;
  cairo_get_matrix(cairo(), &matrix);
  // The root of the area's growth: scales of 2 and 8 give 4, and rotation changes nothing.
  return std::sqrt(std::abs(matrix.xx * matrix.yy - matrix.xy * matrix.yx));
}

Canvas& Canvas::rounded(Box box, double radius) { return rounded(box, {radius, radius, radius, radius}); }

Canvas& Canvas::rounded(Box box, std::array<double, 4> radii) {
  if (box.shortSide() <= 0) return *this;
  constexpr Point kCorners[] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
  cairo_new_sub_path(cairo());
  for (int i = 0; i < 4; ++i) {
    // A radius stops at half the shorter side, or neighbouring corners would overlap. Cairo joins
    // the four arcs with the straight edges.
    const double radius = std::clamp(radii[i], 0.0, box.shortSide() / 2);
    cairo_arc(cairo(), box.x + kCorners[i].x * (box.width / 2 - radius),
              box.y + kCorners[i].y * (box.height / 2 - radius), radius, (180 + 90 * i) * kDegree,
              (270 + 90 * i) * kDegree);
  }
  cairo_close_path(cairo());
  return *this;
}

Canvas& Canvas::ellipse(Box box) {
  if (box.shortSide() <= 0) return *this;
  // Restoring undoes the scale but keeps the path, so a later stroke has an even width instead of
  // a stretched one.
  const Saved saved(*this);
  translate(box.x, box.y);
  scale(box.width / 2, box.height / 2);
  arc(1, 0, 360);
  cairo_close_path(cairo());
  return *this;
}

Canvas& Canvas::arc(double radius, double from, double to) {
  cairo_new_sub_path(cairo());
  // Cairo counts angles from the x axis, so 90 degrees less puts zero at the top.
  cairo_arc(cairo(), 0, 0, radius, (from - 90) * kDegree, (to - 90) * kDegree);
  return *this;
}

Canvas& Canvas::line(const std::vector<Point>& points) {
  cairo_new_sub_path(cairo());
  for (const Point& point : points) cairo_line_to(cairo(), point.x, point.y);
  return *this;
}

Canvas& Canvas::polygon(const std::vector<Point>& points) {
  cairo_close_path(line(points).cairo());
  return *this;
}

Box Canvas::outlineBounds() const {
  double left = 0, top = 0, right = 0, bottom = 0;
  cairo_path_extents(cairo(), &left, &top, &right, &bottom);
  return {right - left, bottom - top, (left + right) / 2, (top + bottom) / 2};
}

void Canvas::fill(const Paint& paint) {
  paint.setAsSource(cairo(), outlineBounds());
  cairo_fill(cairo());
}

void Canvas::stroke(const Paint& paint, double width) {
  // The bounds grow by half the width to take in the outer half of the stroke.
  paint.setAsSource(cairo(), outlineBounds().inset(-width / 2));
  cairo_set_line_width(cairo(), width);
  cairo_stroke(cairo());
}

void Canvas::fillWithRim(const Paint& paint, const Paint& rim, double rimWidth) {
  if (rim.visible() && rimWidth > 0) {
    const Saved saved(*this);
    // The group keeps the replacing operator below from wiping out what is already on the canvas.
    // Popping it also restores the earlier operator.
    cairo_push_group(cairo());
    rim.setAsSource(cairo(), outlineBounds().inset(-rimWidth));
    // The stroke is centred on the outline, so a rim of 3 needs a line of 6.
    cairo_set_line_width(cairo(), 2 * rimWidth);
    cairo_stroke_preserve(cairo());
    // Replacing keeps the rim's inner half from showing through a translucent fill.
    cairo_set_operator(cairo(), CAIRO_OPERATOR_SOURCE);
    fill(paint);
    cairo_pop_group_to_source(cairo());
    cairo_paint(cairo());
  } else {
    fill(paint);
  }
}

Image Canvas::aside(const Drawing& drawing) {
  Image image(image_.width(), image_.height());
  // Copies of an Image share their pixels, so drawing on this canvas fills the image that is
  // returned. The transform is carried over, the clip is not.
  Canvas other(image);
  cairo_matrix_t matrix;
  cairo_get_matrix(cairo(), &matrix);
  cairo_set_matrix(other.cairo(), &matrix);
  drawing(other);
  if (const auto status = cairo_status(other.cairo())) fail("cannot draw: {}", cairo_status_to_string(status));
  cairo_surface_flush(image.surface());
  return image;
}

void Canvas::put(const Image& image, double opacity) {
  const Saved saved(*this);
  // The image was drawn under the transform already; applying it again would move and scale it
  // twice.
  cairo_identity_matrix(cairo());
  cairo_set_source_surface(cairo(), image.surface(), 0, 0);
  cairo_paint_with_alpha(cairo(), opacity);
}

void Canvas::putSilhouette(const Image& image, const Paint& paint, Box paintBox, Point offset) {
  const Saved saved(*this);
  // The paint is set before the transform is dropped, so a gradient still follows the current
  // coordinates.
  paint.setAsSource(cairo(), paintBox);
  cairo_identity_matrix(cairo());
  cairo_mask_surface(cairo(), image.surface(), offset.x, offset.y);
}

void Canvas::keepOnly(const Image& image) {
  const Saved saved(*this);
  // What is on the canvas is multiplied by the image's alpha, so it vanishes where the image is
  // transparent.
  cairo_set_operator(cairo(), CAIRO_OPERATOR_DEST_IN);
  put(image);
}

void Canvas::putFitted(const Image& image, Box box) {
  const Saved saved(*this);
  // A 200 x 100 image in a 50 x 50 box gets the factor 0.25 and lies centred at 50 x 25.
  const double factor = std::min(box.width / image.width(), box.height / image.height());
  translate(box.x, box.y);
  scale(factor, factor);
  cairo_set_source_surface(cairo(), image.surface(), -image.width() / 2.0, -image.height() / 2.0);
  cairo_paint(cairo());
}

void Canvas::shadow(Box box, double radius, double depth) {
  constexpr int kSteps = 5;
  for (int step = 0; step < kSteps; ++step) {
    // For depth 10 the growth runs from 0 to 5.5 and the shift is 4.5, so the largest step ends 10
    // below the box. The overlapping steps are densest in the middle.
    const double growth = depth * 0.55 * step / (kSteps - 1);
    rounded(box.inset(-growth).moved(0, depth * 0.45), radius + growth).fill("black/9");
  }
}

}  // namespace baker
