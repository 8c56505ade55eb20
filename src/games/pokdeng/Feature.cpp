#include "games/pokdeng/Feature.h"

#include "app/GameCatalogue.h"
#include "app/Services.h"
#include "games/pokdeng/PokDengRoomScene.h"
#include "lobby/LevelLobby.h"
#include "protocol/Tables.h"
#include "ui/Res.h"

namespace pokdeng {

void install() {
  qv().games.add({.id = kChipGame,
                  .hasGoldVariant = true,
                  .roomName = std::string(PokDengRoomScene::kName),
                  .lobbyName = "PokDengLobbyScene",
                  .stakeColumn = "chips",
                  .commands = &protocol::POKDENG_SOCKET_PROTOCOL(),
                  .marksReentry = true,
                  .leaving = {.confirmSection = "POKDENG", .confirmKey = "EXIT_TIPS"},
                  .makeRoom = [] { return std::make_unique<PokDengRoomScene>(); },
                  .makeLobby = lobby::maker({.gameId = kChipGame,
                                             .title = Res::lobby_pokdeng_title,
                                             .updateEvent = app::events::POKDENG_LOBBY_UPDATE})});
}

}  // namespace pokdeng
