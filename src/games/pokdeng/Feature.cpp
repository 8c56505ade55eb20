/*
 * Puts one entry into the shared catalogue, from which the room is built only when makeRoom is
 * called.
 */
#include "games/pokdeng/Feature.h"

#include "app/GameCatalogue.h"
#include "app/Services.h"
#include "games/pokdeng/PokDengRoomScene.h"
#include "lobby/LevelLobby.h"
#include "protocol/Tables.h"

namespace pokdeng {
namespace {

constexpr std::string_view kLobbyTitle = "platform/image/lobby/lobby_pokdeng_title.png";

}  // namespace

void install() {
  // The entry and the lobby carry the same kChipGame id, so the two must change together. The
  // room's name is taken from the scene's own kName, which keeps scene and entry from drifting
  // apart.
  qv().games.add({.id = kChipGame,
                  .hasGoldVariant = true,
                  .roomName = std::string(PokDengRoomScene::kName),
                  .lobbyName = "PokDengLobbyScene",
                  .stakeColumn = "chips",
                  .commands = &protocol::POKDENG_SOCKET_PROTOCOL(),
                  .marksReentry = true,
                  .leaving = {.confirmSection = "POKDENG", .confirmKey = "EXIT_TIPS"},
                  .makeRoom = [] { return std::make_unique<PokDengRoomScene>(); },
                  .makeLobby = lobby::maker(
                      {.gameId = kChipGame, .title = kLobbyTitle, .updateEvent = app::events::POKDENG_LOBBY_UPDATE})});
}

}  // namespace pokdeng
