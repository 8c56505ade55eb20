#include "support/app/AllGames.h"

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

const std::pair<const char*, lobby::LobbyOptions> kLobbies[] = {
    {"YxxLobbyScene", {200, Res::lobby_fish_title, TileArt::dice, "chips", lobby::Columns::four, YXX_LOBBY_UPDATE}},
    {"PokDengLobbyScene", {300, Res::lobby_pokdeng_title, TileArt::poker, "chips"}},
    {"TexasLobbyScene", {400, Res::lobby_texas_title, TileArt::poker, "smallChips"}},
    {"DummyLobbyScene", {500, Res::lobby_dummy_title, TileArt::poker, "base"}},
    {"DiceLobbyScene", {600, Res::lobby_hilo_title, TileArt::dice, "chips"}},
    {"GapleLobbyScene", {700, Res::lobby_gaple_title, TileArt::dominoes, "base"}},
    {"QiuqiuLobbyScene", {800, Res::lobby_qiuqiu_title, TileArt::dominoes, "baseChip"}},
    {"KingLobbyScene", {900, Res::King_lobby_title, TileArt::poker, "base"}},
    {"SangongLobbyScene", {1000, Res::lobby_sangong_title, TileArt::poker, "baseChip"}},
};

}  // namespace

void offerAllGames(World& world) {
  world.server.tables.listedGames.insert(std::begin(kListed), std::end(kListed));
  world.launch();
  for (const auto& [name, options] : kLobbies) {
    if (qv().games.find(options.gameId)) continue;
    qv().games.add({.id = options.gameId, .lobbyName = name, .makeLobby = lobby::maker(options)});
  }
}

}  // namespace support
