#include "games/hundred/Feature.h"

#include "app/GameCatalogue.h"
#include "app/Services.h"
#include "games/hundred/HundredRoomScene.h"
#include "protocol/Tables.h"

namespace hundred {

// It has no lobby: the hall's tile enters by quick start.
void install() {
  qv().games.add({.id = 1300,
                  .hasGoldVariant = true,
                  .roomName = "HundredRoomScene",
                  .stakeColumn = "chips",
                  .commands = &protocol::HUNDRED_SOCKET_PROTOCOL(),
                  .makeRoom = [] { return std::make_unique<HundredRoomScene>(); }});
}

}  // namespace hundred
