#pragma once

#include "games/gaple/RoomViewPosition.h"

namespace gaple {

// The end of a blocked game: the tiles that each player still holds, and their pips, as seat.<place>.pips.
class RestTiles : public Node {
 public:
  void showRestCard(room::Place place, std::span<const Domino> tiles);
  // The own tiles are on show already, so only their total is added.
  void showMyRestCard(int tilesInHand, int total);
  void clearRestCard() { removeAllChildren(); }

 private:
  Node& addTotal(room::Place place, int total);
};

}  // namespace gaple
