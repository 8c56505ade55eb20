#pragma once

#include <vector>

#include "baker/drawing/Params.h"

namespace baker {

// Where the pips of a die's face or a domino's half lie, from -1 to 1 on both axes.
inline std::vector<Point> pipPlaces(int count) {
  if (count < 0 || count > 6) fail("a face has 0 to 6 pips, not {}", count);
  std::vector<Point> places;
  if (count % 2) places.push_back({0, 0});
  if (count >= 2) places.insert(places.end(), {{-1, -1}, {1, 1}});
  if (count >= 4) places.insert(places.end(), {{1, -1}, {-1, 1}});
  if (count == 6) places.insert(places.end(), {{-1, 0}, {1, 0}});
  return places;
}

}  // namespace baker
