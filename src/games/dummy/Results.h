#pragma once

#include <array>
#include <optional>
#include <vector>

#include "protocol/messages/Dummy.h"

namespace dummy {

// A player's line of the game's result, ranked: 1 for the highest total, then 2, 3 and 4; of equal totals the one the
// server listed first ranks higher.
struct ResultLine {
  protocol::dummy::Outcome outcome;
  int rank = 0;
};

// The result's four tiles by view seat, the own seat at view 2; a seat without a player has none.
using ResultTiles = std::array<std::optional<ResultLine>, 4>;

ResultTiles resultTiles(const protocol::dummy::GameOver& over, int ownSeat);
// The own rank, 0 when the own player was not in the game.
int ownRank(const ResultTiles& tiles, int ownUid);

}  // namespace dummy
