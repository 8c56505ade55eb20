/*
 * Keeps the chain as a centre tile and two arms that grow outward. Callers check the fit, turn the
 * tile with facing and then append it, since append itself checks nothing.
 */
#include "rules/DominoChain.h"

#include <algorithm>

namespace rules {

std::optional<ChainEnd> chainEndOf(int direction) {
  for (const ChainEnd end : {ChainEnd::center, ChainEnd::left, ChainEnd::right}) {
    if (direction == static_cast<int>(end)) return end;
  }
  return std::nullopt;
}

int DominoChain::size() const { return empty() ? 0 : static_cast<int>(1 + left_.size() + right_.size()); }

int DominoChain::openEnd(ChainEnd end) const {
  // With an empty arm the centre tile serves that end, its first half open to the left and its
  // second to the right.
  const Domino outermost = arm(end).empty() ? center_.value() : arm(end).back();
  return end == ChainEnd::left ? outermost.first : outermost.second;
}

bool DominoChain::fits(Domino tile, ChainEnd end) const {
  return hasPlaceAt(end) && (empty() || tile.has(openEnd(end)));
}

bool DominoChain::fits(Domino tile) const {
  return empty() || fits(tile, ChainEnd::left) || fits(tile, ChainEnd::right);
}

bool DominoChain::fitsAny(std::span<const Domino> tiles) const {
  return std::ranges::any_of(tiles, [this](Domino tile) { return fits(tile); });
}

Domino DominoChain::facing(Domino tile, ChainEnd end) const {
  if (end == ChainEnd::center || empty()) return {tile.low(), tile.high()};
  // If 4 is open, tile 2-4 becomes 4-2 on the right and stays 2-4 on the left, so the 4 touches
  // the chain.
  const Domino touchingFirst = tile.first == openEnd(end) ? tile : tile.turned();
  return end == ChainEnd::right ? touchingFirst : touchingFirst.turned();
}

// The centre is a place only while the chain is empty, the two ends only afterwards.
bool DominoChain::hasPlaceAt(ChainEnd end) const { return empty() == (end == ChainEnd::center) && size() < kLongest; }

void DominoChain::append(Domino tile, ChainEnd end) {
  if (end == ChainEnd::center) {
    center_ = tile;
  } else {
    (end == ChainEnd::left ? left_ : right_).push_back(tile);
  }
}

}  // namespace rules
