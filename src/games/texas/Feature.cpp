/*
 * Enters one record under id 400 in the game catalogue, with the functions that build its room and
 * its lobby. No scene is made here: makeRoom creates a new one each time it is called.
 */
#include "games/texas/Feature.h"

#include "app/GameCatalogue.h"
#include "app/Services.h"
#include "games/texas/TexasRoomScene.h"
#include "lobby/LevelLobby.h"
#include "protocol/Tables.h"

namespace texas {
namespace {

constexpr int kGameId = 400;
constexpr std::string_view kLobbyTitle = "platform/image/lobby/lobby_texas_title.png";

}  // namespace

void install() {
  // The commands go in by address, so that table has to outlive the record. The lobby maker gets
  // the same id as the record, and the two must stay equal.
  qv().games.add({.id = kGameId,
                  .hasGoldVariant = true,
                  .roomName = std::string(TexasRoomScene::kName),
                  .lobbyName = "TexasLobbyScene",
                  .stakeColumn = "smallChips",
                  .commands = &protocol::TEXAS_SOCKET_PROTOCOL(),
                  .lobbyUsesCommands = true,
                  .leaving = {.confirmSection = "QIUQIU", .confirmKey = "EXITTIPS", .backKeyConfirms = false},
                  .makeRoom = [] { return std::make_unique<TexasRoomScene>(); },
                  .makeLobby = lobby::maker({.gameId = kGameId, .title = kLobbyTitle})});
}

}  // namespace texas
