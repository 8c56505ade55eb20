#include "support/real/Landmark.h"

#include <algorithm>
#include <cstdlib>

namespace support {
namespace {

// Of 255, averaged over the area. A glint stays below it, a popup's shade does not.
constexpr double kTolerance = 8;

double difference(const platform::Bitmap& a, const platform::Bitmap& b) {
  double sum = 0;
  for (int y = 0; y < a.height; ++y) {
    for (int x = 0; x < a.width; ++x) {
      const platform::Rgba one = a.colorAt(x, y), other = b.colorAt(x, y);
      sum += std::abs(one.r - other.r) + std::abs(one.g - other.g) + std::abs(one.b - other.b);
    }
  }
  return sum / (3 * a.pixels.size());
}

}  // namespace

bool Landmark::matches(const platform::Bitmap& seen) const {
  return std::ranges::any_of(looks, [&](const auto& look) { return difference(look, seen) <= kTolerance; });
}

}  // namespace support
