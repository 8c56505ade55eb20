#pragma once

#include <vector>

// The order of the hall's tiles, which follows what the player plays.
namespace hall {

void countPlay(int gameId);
// The games that both the server and the market offer: the server's first, the gold lobby, then the favourites.
std::vector<int> orderedGames();

}  // namespace hall
