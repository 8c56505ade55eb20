#pragma once

#include "app/Const.h"
#include "games/gaple/Types.h"

namespace gaple {

// The table's own short effects. Each removes itself from the layer.
class AnimManager {
 public:
  // What chips do where they land: large at the own seat and the pot, small at another player's.
  enum class Burst { none, small, large };

  explicit AnimManager(Node& layer) : layer_(layer) {}

  void playAnim(Vec2 from, Vec2 to, Burst burst);
  void winAnim(Vec2 seat);
  void playPass(Vec2 at, app::Const::Direction side);

 private:
  void playGapleCoinSmall(Vec2 at, Burst burst);

  Node& layer_;
};

}  // namespace gaple
