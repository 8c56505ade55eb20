#pragma once

#include "games/gaple/Types.h"

namespace gaple {

// The face-down tiles that a deal hands to the other players.
class DealPile : public Node {
 public:
  static constexpr float kScale = 0.4f;
  static constexpr base::Seconds kGap = 0.1s, kFlight = 0.3s;

  // Players go by their index in the deal.
  struct Receivers {
    std::function<std::optional<Vec2>(int player)> seatOf;
    std::function<void(int player, int count)> onArrived;
  };

  // All the players' tiles, which fly to their seats.
  void stackForWatcher(int players);
  // One for each own tile. These only thin out as the own tiles leave.
  void stackUnderHand(int ownTiles);
  void deal(const Receivers& receivers);
  void clear();

 private:
  void addTile(int height);

  int flyingTo_ = 0;  // players
};

}  // namespace gaple
