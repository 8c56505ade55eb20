#pragma once

#include "games/gaple/views/TilePlace.h"

namespace gaple {

// The tiles on the table. They are named chain.center, chain.left and chain.right, and lie in the order of play.
class ChainView : public Node {
 public:
  Vec2 centerPoint() const;
  // At each end that the tile fits, the left one first.
  std::vector<TilePlace> placesFor(Domino tile) const;

  void clear();
  void restore(const rules::DominoChain& chain);
  // The tile must be turned as the chain keeps it, and the chain must have a place at that end.
  void put(std::unique_ptr<DominoView> tile, ChainEnd end);
  void fly(std::unique_ptr<DominoView> tile, ChainEnd end, std::function<void()> onLanded);
  // Until it is cleared. The hands shown in a blocked game may lie across it.
  void fade();

 private:
  TilePlace reserve(Domino tile, ChainEnd end);
  TilePlace placeOf(const rules::TileSpot& spot, ChainEnd end) const;

  rules::ChainLayout layout_;
};

}  // namespace gaple
