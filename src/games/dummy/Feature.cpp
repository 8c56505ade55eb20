/*
 * Registers Dummy in the app's game catalogue, with its socket commands, its texts for leaving and
 * the makers of its room and lobby.
 */
#include "games/dummy/Feature.h"

#include "app/GameCatalogue.h"
#include "app/Services.h"
#include "games/dummy/DummyRoomScene.h"
#include "games/dummy/lobby/Lobby.h"
#include "lobby/LevelLobby.h"
#include "protocol/Tables.h"

namespace dummy {

void install() {
  // The catalogue entry and the lobby's options share this id, so both refer to the same game.
  constexpr int kGameId = 500;
  qv().games.add({
      .id = kGameId,
      .hasGoldVariant = true,
      .roomName = std::string(DummyRoomScene::kName),
      .lobbyName = "DummyLobbyScene",
      .stakeColumn = "base",
      .commands = &protocol::DUMMY_SOCKET_PROTOCOL(),
      .lobbyUsesCommands = true,
      .leaving = {.confirmSection = "DUMMY", .confirmKey = "EXIT_ROOM_TIP"},
      .makeRoom = [] { return std::make_unique<DummyRoomScene>(); },
      .makeLobby = lobby::maker(lobbyOptions(kGameId)),
  });
}

}  // namespace dummy
