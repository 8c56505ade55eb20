/*
 * Does the rectangle and transform arithmetic that is not inline. Rectangles are combined by their
 * edges and rebuilt by one helper, which keeps sizes from going negative.
 */
#include "engine/Geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// Crossed edges give a zero extent: spans 0 to 10 and 20 to 30 intersect as left 20, right 10, so
// width 0, which counts as empty.
Rect between(float left, float bottom, float right, float top) {
  return {{left, bottom}, {std::max(right - left, 0.f), std::max(top - bottom, 0.f)}};
}

}  // namespace

float Vec2::length() const { return std::hypot(x, y); }

Rect Rect::united(const Rect& other) const {
  if (other.empty()) return *this;
  if (empty()) return other;
  return between(std::min(left(), other.left()), std::min(bottom(), other.bottom()), std::max(right(), other.right()),
                 std::max(top(), other.top()));
}

Rect Rect::intersection(const Rect& other) const {
  return between(std::max(left(), other.left()), std::max(bottom(), other.bottom()), std::min(right(), other.right()),
                 std::min(top(), other.top()));
}

Rect Affine::apply(const Rect& rect) const {
  // All four corners are needed, as after a turn any of them may be the outermost.
  const Vec2 p = apply(rect.origin), q = apply(Vec2{rect.right(), rect.bottom()});
  const Vec2 r = apply(Vec2{rect.right(), rect.top()}), s = apply(Vec2{rect.left(), rect.top()});
  const auto [left, right] = std::minmax({p.x, q.x, r.x, s.x});
  const auto [bottom, top] = std::minmax({p.y, q.y, r.y, s.y});
  return between(left, bottom, right, top);
}

Affine Affine::inverse() const {
  const float determinant = a * d - b * c;
  // NaN spreads to all six terms, whereas dividing by zero could leave some infinite.
  const float k = determinant == 0 ? std::numeric_limits<float>::quiet_NaN() : 1 / determinant;
  return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
}

}  // namespace engine
