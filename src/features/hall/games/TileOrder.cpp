/*
 * Gives each offered game a weight, raises the first game and the gold lobby above the rest, and
 * sorts by weight. Play counts are kept in the saved state under one key per game; countPlay()
 * raises them, and the next call of orderedGames() sees the change.
 */
#include "features/hall/games/TileOrder.h"

#include <algorithm>

#include "app/Const.h"
#include "app/GameCatalogue.h"
#include "app/Services.h"
#include "app/player/PlayerManager.h"
#include "update/UpdateController.h"

namespace hall {
namespace {

// From this many plays on, a game's own count outweighs its place in the server's list.
constexpr int kFavouriteFrom = 10;
constexpr int kFirstGameFactor = 10, kGoldLobbyFactor = 9;

struct Weighted {
  int gameId;
  std::int64_t sort;
};

std::string countKey(int gameId) { return base::fill(app::Const::KEY_MY_GAME_ITEM, gameId); }
std::int64_t playCount(int gameId) { return qv().state.getInt(countKey(gameId)); }

std::vector<Weighted> weighOfferedGames() {
  const auto& listed = qv().player.getGameList().items();
  std::vector<Weighted> tiles;
  // Counts the entries still to come, skipped ones included: a list of three gives 2, 1, 0, so
  // earlier entries weigh more.
  std::int64_t listedAfter = std::ssize(listed);
  for (const base::Json& entry : listed) {
    --listedAfter;
    const int gameId = entry["gameid"].asInt();
    // Of a game listed twice the first entry counts.
    if (!qv().update.conf().m_configs.contains(gameId) || std::ranges::count(tiles, gameId, &Weighted::gameId))
      continue;
    const std::int64_t plays = playCount(gameId);
    tiles.push_back({gameId, plays >= kFavouriteFrom ? plays : listedAfter});
  }
  return tiles;
}

}  // namespace

void countPlay(int gameId) { qv().state.putInt(countKey(gameId), playCount(gameId) + 1); }

std::vector<int> orderedGames() {
  std::vector<Weighted> tiles = weighOfferedGames();
  // The total is taken before any weight is raised. Weights of 2, 25 and 0 make 27, so the first
  // game gets 270 and a gold lobby in third place 243, both above the favourite's 25. A gold lobby
  // that is itself first gets nine times the total, which still keeps it ahead. When all weights
  // are 0, the stable sort keeps the server's order.
  std::int64_t total = 0;
  for (const Weighted& tile : tiles) total += tile.sort;
  for (Weighted& tile : tiles) {
    if (&tile == &tiles.front()) tile.sort = total * kFirstGameFactor;
    if (tile.gameId == app::kGoldGameOffset) tile.sort = total * kGoldLobbyFactor;
  }
  std::ranges::stable_sort(tiles, std::greater{}, &Weighted::sort);

  std::vector<int> gameIds;
  for (const Weighted& tile : tiles) gameIds.push_back(tile.gameId);
  return gameIds;
}

}  // namespace hall
