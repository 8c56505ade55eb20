#include "games/king/Feature.h"

#include "app/GameCatalogue.h"
#include "app/Services.h"
#include "games/king/KingRoomScene.h"
#include "lobby/LevelLobby.h"
#include "protocol/Tables.h"
#include "ui/Res.h"

namespace king {

void install() {
  constexpr int kGameId = 900;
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
      .makeLobby = lobby::maker({.gameId = kGameId, .title = Res::King_lobby_title}),
  });
}

}  // namespace king
