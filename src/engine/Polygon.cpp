/*
 * Paints a list of points into a picture once for each change of points, so that drawing a frame
 * is a single picture draw. setPoints measures the box, sets the node's size and anchor from it,
 * and leaves a paint function with the picture; draw only stretches the result over the node's
 * box.
 */
#include "engine/Polygon.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Canvas.h"
#include "engine/drawing/PictureData.h"
#include "engine/drawing/Rgba.h"
#include "platform/Shape.h"

namespace engine {
namespace {

constexpr int kCircleSides = 96;
// Small shapes get more pixels than units, to stay sharp in a large window.
constexpr float kHighestDensity = 2, kLargestSide = 1536;

// Needs at least one point, as minmax has no result for an empty range. The margin of half a line
// keeps the outer half of an edge's stroke inside the box.
Rect boxAround(const std::vector<Vec2>& points, float margin) {
  const auto [left, right] = std::ranges::minmax(points, {}, &Vec2::x);
  const auto [bottom, top] = std::ranges::minmax(points, {}, &Vec2::y);
  return {{left.x - margin, bottom.y - margin}, {right.x - left.x + 2 * margin, top.y - bottom.y + 2 * margin}};
}

}  // namespace

Polygon::Polygon(const std::vector<Vec2>& points, const PolygonStyle& style) : style_(style) { setPoints(points); }

void Polygon::setPoints(const std::vector<Vec2>& points) {
  picture_ = {};
  const Rect box = points.empty() ? Rect{} : boxAround(points, style_.lineWidth / 2);
  setSize(box.size);
  // Width and height are divisors from here on, so an empty box ends with no picture.
  if (box.empty()) return;
  // Puts the points' origin at the node's position: with x from -10 to 30 and no line, the width
  // is 40 and the anchor's x is 10 / 40 = 0.25.
  setAnchor({-box.left() / width(), -box.bottom() / height()});

  // A longer side of 100 units gets the full density of 2; one of 1000 gets 1.536, which holds it
  // to 1536 pixels.
  const float density = std::min(kHighestDensity, kLargestSide / std::max(width(), height()));
  const platform::PixelSize pixels{static_cast<int>(std::ceil(width() * density)),
                                   static_cast<int>(std::ceil(height() * density))};
  platform::Shape shape{{}, style_.closed, toRgba(style_.fill), toRgba(style_.line), style_.lineWidth * density};
  for (const Vec2 point : points) {
    // Units count y upwards and the bitmap downwards, hence the subtraction from the top.
    shape.points.push_back(
        {(point.x - box.left()) / width() * pixels.width, (box.top() - point.y) / height() * pixels.height});
  }
  picture_ = Picture(
      std::make_shared<PictureData>("", size(), [shape, pixels] { return platform::paintShape(shape, pixels); }));
}

std::vector<Vec2> Polygon::circle(float radius) {
  std::vector<Vec2> points;
  // The first point is not repeated at the end; a closed style joins the last one to it.
  for (int side = 0; side < kCircleSides; ++side) {
    const double angle = 2 * std::numbers::pi * side / kCircleSides;
    points.emplace_back(radius * std::cos(angle), radius * std::sin(angle));
  }
  return points;
}

void Polygon::draw(Canvas& canvas, const DrawState& state) { canvas.draw(picture_, {{}, size()}, state); }

}  // namespace engine
