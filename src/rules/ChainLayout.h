#pragma once

#include "rules/DominoChain.h"

namespace rules {

// The stretches of an arm's snake, in the order it runs through them.
enum class Stretch {
  besideCenter,
  firstRow,
  firstTurn,
  afterFirstTurn,
  secondRowOutside,  // beyond the band, on its way back
  secondRow,
  secondTurn,
  afterSecondTurn,
  thirdRow,
};

// Where a tile lies, from the chain's centre point, with y up. At rotation 0 it stands with its lower half on top;
// rotations are degrees clockwise.
struct TileSpot {
  int x = 0, y = 0, rotation = 0;
  Stretch stretch = Stretch::besideCenter;

  constexpr bool stands() const { return rotation % 180 == 0; }
  constexpr bool operator==(const TileSpot&) const = default;
};

// A chain with a place for each of its tiles. The right arm runs outward, turns down, comes back and turns down again;
// the left arm is its mirror image through the centre.
class ChainLayout {
 public:
  static constexpr float TABLE_SCALE = 0.545f;  // of a 60 x 120 tile; the steps are made for it

  const DominoChain& chain() const { return chain_; }
  // Where the tile would go, turned as the chain keeps its tiles.
  TileSpot spotFor(Domino tile, ChainEnd end) const;
  // The chain must have a place at that end.
  TileSpot lay(Domino tile, ChainEnd end);
  // How far the centre point has moved up, with all tiles, to keep a long arm on the table.
  int shift() const;

 private:
  TileSpot getRightPos(Domino tile) const;
  TileSpot getLeftPos(Domino tile) const;

  DominoChain chain_;
  std::vector<TileSpot> left_, right_;  // the left arm is kept mirrored, so that one rule serves both
};

}  // namespace rules
