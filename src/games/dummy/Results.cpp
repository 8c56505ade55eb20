/*
 * Ranks the players of a finished game by total score and puts each on the tile of their view
 * seat, where ownRank then looks for the own player.
 */
#include "games/dummy/Results.h"

#include <algorithm>

#include "rules/DummyMelds.h"

namespace dummy {

ResultTiles resultTiles(const protocol::dummy::GameOver& over, int ownSeat) {
  std::vector<const protocol::dummy::Outcome*> ranked;
  for (const protocol::dummy::Outcome& outcome : over.users) ranked.push_back(&outcome);
  std::ranges::stable_sort(ranked, std::greater{}, &protocol::dummy::Outcome::totalScores);

  ResultTiles tiles;
  for (std::size_t at = 0; at < ranked.size(); ++at) {
    const protocol::dummy::Outcome& outcome = *ranked[at];
    // An outcome without a valid seat gets no tile but still uses up its rank, so the ranks shown
    // may skip a number.
    if (outcome.seatId < 0 || outcome.seatId >= rules::dummy::UserNum) continue;
    auto& tile = tiles[static_cast<std::size_t>(rules::dummy::getFixSeatId(outcome.seatId, ownSeat))];
    // Should two outcomes share a tile, the higher ranked one stays.
    if (!tile) tile = ResultLine{outcome, static_cast<int>(at) + 1};
  }
  return tiles;
}

int ownRank(const ResultTiles& tiles, int ownUid) {
  for (const auto& tile : tiles) {
    if (tile && tile->outcome.uid == ownUid) return tile->rank;
  }
  return 0;
}

}  // namespace dummy
