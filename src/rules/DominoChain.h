#pragma once

#include "rules/Domino.h"

namespace rules {

// Where a tile joins the chain. The numbers are those of `direction` on the wire.
enum class ChainEnd { center = 0, left = 1, right = 2 };

std::optional<ChainEnd> chainEndOf(int direction);

// The tiles on a Gaple table. Each is kept with its first half towards the chain's left end.
class DominoChain {
 public:
  static constexpr int kLongest = 28;

  bool empty() const { return !center_; }
  int size() const;
  const std::optional<Domino>& center() const { return center_; }
  // Of the left or the right end, from the centre outward.
  const std::vector<Domino>& arm(ChainEnd end) const { return end == ChainEnd::left ? left_ : right_; }
  // The half that is open at the left or the right end. The chain must not be empty.
  int openEnd(ChainEnd end) const;

  // An empty chain takes any tile, at its centre only.
  bool fits(Domino tile, ChainEnd end) const;
  bool fits(Domino tile) const;
  bool fitsAny(std::span<const Domino> tiles) const;
  // The tile turned so that its matching half touches the chain; the centre tile has its lower half on the left.
  Domino facing(Domino tile, ChainEnd end) const;

  // Whether there is such a place now, whatever the tile.
  bool hasPlaceAt(ChainEnd end) const;
  // Takes the tile as it is turned. There must be a place for it.
  void append(Domino tile, ChainEnd end);

  bool operator==(const DominoChain&) const = default;

 private:
  std::optional<Domino> center_;
  std::vector<Domino> left_, right_;
};

}  // namespace rules
