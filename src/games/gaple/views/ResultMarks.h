#pragma once

#include "games/gaple/views/TilePlace.h"

namespace gaple {

// Marks a player's last tile: the ends that it fitted blink, and the multiplier stands beside the one that it took.
class ResultMarks : public Node {
 public:
  void tipsResultCard(const std::vector<TilePlace>& fitted, ChainEnd taken);
  void showCardRate(int rate);
  void clearResultTipsCard();

 private:
  void placeBadge();

  std::optional<TilePlace> lastCard_;
  std::optional<int> rate_;  // it may come while the tile still waits for its flight
  Ref<Sprite> badge_;
};

}  // namespace gaple
