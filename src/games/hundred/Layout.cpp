#include "games/hundred/Layout.h"

#include "engine/Services.h"

namespace hundred {
namespace {

constexpr float kDesignHalfWidth = 640;
// Places 1 to 7 from the centre on a 1280-wide screen; the banker at the top centre.
constexpr std::array<Vec2, 8> kSeats{
    {{506, 198}, {572, 80}, {588, -40}, {-572, -158}, {-590, -40}, {-572, 80}, {-508, 198}, {0, 250}}};
constexpr Vec2 kCrowdAt{576, -162}, kOwnFigureAt{-348, -288};

// A point near a side keeps its place beside the table on a wider screen, and its distance from the edge on a
// narrower one.
Vec2 byTheEdge(Vec2 offset) {
  const float halfWidth = engine::screen().size.width / 2;
  if (halfWidth >= kDesignHalfWidth) return fromCentre(offset);
  const float fromEdge = kDesignHalfWidth - (offset.x < 0 ? -offset.x : offset.x);
  return fromCentre({offset.x > 0 ? halfWidth - fromEdge : fromEdge - halfWidth, offset.y});
}

}  // namespace

Vec2 fromCentre(Vec2 offset) { return engine::screen().center() + offset; }
Vec2 fromTopCentre(Vec2 offset) { return Vec2{engine::screen().center().x, engine::screen().top()} + offset; }
Vec2 fromBottomCentre(Vec2 offset) { return Vec2{engine::screen().center().x, 0} + offset; }

Vec2 regionPoint(int regionId) {
  if (regionId < 1 || regionId > 4) return fromCentre(kBankerHeapAt);
  return fromCentre(kRegionAt[regionId - 1]);
}

Vec2 seatPoint(room::Place place) {
  const int index = number(place) - 1;
  if (index < 0 || index >= static_cast<int>(kSeats.size())) return fromCentre({});
  return index == number(kBankerPlace) - 1 ? fromCentre(kSeats[index]) : byTheEdge(kSeats[index]);
}

Vec2 crowdPoint() { return byTheEdge(kCrowdAt); }
Vec2 ownFigurePoint() { return fromCentre(kOwnFigureAt); }

}  // namespace hundred
