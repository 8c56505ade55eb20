/*
 * Fills in the lobby's options for one game: its title picture and update event.
 */
#include "games/dummy/lobby/Lobby.h"

namespace dummy {

lobby::LobbyOptions lobbyOptions(int gameId) {
  return {.gameId = gameId,
          .title = "platform/image/lobby/lobby_dummy_title.png",
          .updateEvent = app::events::DUMMY_LOBBY_UPDATE};
}

}  // namespace dummy
