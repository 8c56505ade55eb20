/*
 * Registers Gaple in the game catalogue with its commands, its leaving rules and the makers of its
 * room and lobby.
 */
#include "games/gaple/Feature.h"

#include "app/GameCatalogue.h"
#include "app/Services.h"
#include "games/gaple/GapleRoomScene.h"
#include "lobby/LevelLobby.h"
#include "protocol/Tables.h"

namespace gaple {

void install() {
  // Shared by the catalogue entry and the lobby maker, so the two cannot disagree.
  constexpr int kGameId = 700;
  constexpr std::string_view kLobbyTitle = "platform/image/lobby/lobby_gaple_title.png";
  qv().games.add({
      .id = kGameId,
      .roomName = std::string(GapleRoomScene::kName),
      .lobbyName = "GapleLobbyScene",
      .stakeColumn = "base",
      .commands = &protocol::GAPLE_SOCKET_PROTOCOL(),
      .lobbyUsesCommands = true,
      .disconnectsInBackground = true,
      .leaving = {.confirmSection = "DUMMY", .confirmKey = "EXIT_ROOM_TIP", .backKeyClosesOldestPopup = true},
      .makeRoom = [] { return std::make_unique<GapleRoomScene>(); },
      .makeLobby = lobby::maker({.gameId = kGameId, .title = kLobbyTitle, .art = lobby::TileArt::dominoes}),
  });
}

}  // namespace gaple
