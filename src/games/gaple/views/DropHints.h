#pragma once

#include "games/gaple/views/TilePlace.h"

namespace gaple {

// Shows where the held tile may go, and tells which of those places a release means.
class DropHints : public Node {
 public:
  void show(std::vector<TilePlace> places);
  void hide() { show({}); }
  // Nothing sends the tile back to the hand.
  std::optional<ChainEnd> endFor(Vec2 release, Vec2 chainCenter) const;

 private:
  std::vector<TilePlace> places_;
};

}  // namespace gaple
