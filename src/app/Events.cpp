/*
 * Tells the lobbies of five games to refresh, passing each the same reason for it.
 */
#include "app/Events.h"

#include "core/Services.h"

namespace app::events {

void refreshLobbies(LobbyUpdate mtype) {
  for (const auto& event :
       {DICE_LOBBY_UPDATE, YXX_LOBBY_UPDATE, POKDENG_LOBBY_UPDATE, TEXAS_LOBBY_UPDATE, DUMMY_LOBBY_UPDATE}) {
    poker::services().bus.pushEvent(event, mtype);
  }
}

}  // namespace app::events
