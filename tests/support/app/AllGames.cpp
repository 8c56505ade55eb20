#include "support/app/AllGames.h"

#include <algorithm>

#include "app/GameCatalogue.h"
#include "app/Services.h"
#include "lobby/LevelLobby.h"
#include "support/app/World.h"

namespace support {
namespace {

using namespace app::events;
using lobby::TileArt;

constexpr int kListed[] = {200,  300,   400,   500,   600,   700,   800,   900,   1000,
                           1300, 10000, 10300, 10400, 10500, 10600, 10800, 11000, 11300};

struct StandIn {
  const char *lobbyName, *stakeColumn;
  lobby::LobbyOptions options;
};
const StandIn kLobbies[] = {
    {"YxxLobbyScene",
     "chips",
     {200, "platform/image/lobby/lobby_fish_title.png", TileArt::dice, lobby::Columns::four, YXX_LOBBY_UPDATE}},
    {"PokDengLobbyScene", "chips", {300, "platform/image/lobby/lobby_pokdeng_title.png"}},
    {"DummyLobbyScene", "base", {500, "platform/image/lobby/lobby_dummy_title.png"}},
    {"DiceLobbyScene", "chips", {600, "platform/image/lobby/lobby_hilo_title.png", TileArt::dice}},
    {"QiuqiuLobbyScene", "baseChip", {800, "platform/image/lobby/lobby_qiuqiu_title.png", TileArt::dominoes}},
    {"KingLobbyScene", "base", {900, "platform/image/lobby/King_lobby_title.png"}},
    {"SangongLobbyScene", "baseChip", {1000, "platform/image/lobby/lobby_sangong_title.png"}},
};

}  // namespace

void offerAllGames(World& world) {
  world.server.tables.listedGames.insert(std::begin(kListed), std::end(kListed));
  world.launch();
  for (const auto& [name, stakeColumn, options] : kLobbies) {
    if (qv().games.find(options.gameId)) continue;
    qv().games.add({.id = options.gameId,
                    .hasGoldVariant = std::ranges::count(kListed, options.gameId + app::kGoldGameOffset) > 0,
                    .lobbyName = name,
                    .stakeColumn = stakeColumn,
                    .makeLobby = lobby::maker(options)});
  }
}

}  // namespace support
