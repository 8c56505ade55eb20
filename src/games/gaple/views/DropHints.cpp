#include "games/gaple/views/DropHints.h"

#include <algorithm>

namespace gaple {
namespace {

// This far below the chain's centre, the left half of the screen belongs to the hand.
constexpr float kHandDepth = 200;

}  // namespace

void DropHints::show(std::vector<TilePlace> places) {
  places_ = std::move(places);
  removeAllChildren();
  for (const TilePlace& place : places_) addGhost(*this, place);
}

std::optional<ChainEnd> DropHints::endFor(Vec2 release, Vec2 chainCenter) const {
  const bool overHand = release.x < chainCenter.x && release.y <= chainCenter.y - kHandDepth;
  if (places_.empty() || (places_.size() == 1 && overHand)) return std::nullopt;
  return std::ranges::min(places_, {}, [&](const TilePlace& place) { return (place.at - release).length(); }).end;
}

}  // namespace gaple
