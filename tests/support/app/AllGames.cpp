#include "support/app/AllGames.h"

#include <algorithm>

#include "app/GameCatalogue.h"
#include "app/Services.h"
#include "lobby/LevelLobby.h"
#include "support/app/World.h"
#include "ui/Res.h"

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
    {"YxxLobbyScene", "chips", {200, Res::lobby_fish_title, TileArt::dice, lobby::Columns::four, YXX_LOBBY_UPDATE}},
    {"PokDengLobbyScene", "chips", {300, Res::lobby_pokdeng_title}},
    {"DummyLobbyScene", "base", {500, Res::lobby_dummy_title}},
    {"DiceLobbyScene", "chips", {600, Res::lobby_hilo_title, TileArt::dice}},
    {"QiuqiuLobbyScene", "baseChip", {800, Res::lobby_qiuqiu_title, TileArt::dominoes}},
    {"KingLobbyScene", "base", {900, Res::King_lobby_title}},
    {"SangongLobbyScene", "baseChip", {1000, Res::lobby_sangong_title}},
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
