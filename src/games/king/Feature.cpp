/*
 * Enters King in the app's game catalogue with its id, protocol and the makers of its room and
 * lobby.
 */
#include "games/king/Feature.h"

#include "app/GameCatalogue.h"
#include "app/Services.h"
#include "games/king/KingRoomScene.h"
#include "lobby/LevelLobby.h"
#include "protocol/Tables.h"

namespace king {

void install() {
  // Used for both the catalogue entry and the lobby, which must agree on it.
  constexpr int kGameId = 900;
  constexpr std::string_view kLobbyTitle = "platform/image/lobby/King_lobby_title.png";
  // makeRoom builds a new scene at every call and hands its ownership to the caller.
  qv().games.add({
      .id = kGameId,
      .roomName = std::string(KingRoomScene::kName),
      .lobbyName = "KingLobbyScene",
      .stakeColumn = "base",
      .commands = &protocol::KING_SOCKET_PROTOCOL(),
      .lobbyUsesCommands = true,
      .disconnectsInBackground = true,
      .leaving = {.confirmSection = "DUMMY", .confirmKey = "EXIT_ROOM_TIP"},
      .makeRoom = [] { return std::make_unique<KingRoomScene>(); },
      .makeLobby = lobby::maker({.gameId = kGameId, .title = kLobbyTitle}),
  });
}

}  // namespace king
