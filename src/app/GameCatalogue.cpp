/*
 * Looks up games by id, room or lobby, and from that picks the command table for reading or
 * building packets at a place. A lookup gives the first match or null; the pointer leads into
 * games_, so it lasts only as long as that entry.
 */
#include "app/GameCatalogue.h"

#include <algorithm>

#include "protocol/Tables.h"

namespace app {
namespace {

const Game* first(const std::deque<Game>& games, auto matches) {
  const auto found = std::ranges::find_if(games, matches);
  return found == games.end() ? nullptr : &*found;
}

}  // namespace

const Game* GameCatalogue::find(int gameId) const {
  return first(games_, [gameId](const Game& game) {
    // A gold id is matched by its base id, but finds the game only if that has a gold variant.
    return game.id == baseGameId(gameId) && (game.hasGoldVariant || !isGoldGame(gameId));
  });
}

const Game* GameCatalogue::withRoom(std::string_view place) const {
  return first(games_, [place](const Game& game) { return game.roomName == place; });
}

const Game* GameCatalogue::withLobby(std::string_view place) const {
  // Without the check, an empty place would match a game whose lobbyName is empty.
  return first(games_, [place](const Game& game) { return !place.empty() && game.lobbyName == place; });
}

const protocol::CommandTable& GameCatalogue::decodingTable(std::string_view place) const {
  // A room decides first; a lobby uses its game's table only if flagged, and any other place gets
  // the hall's.
  if (const Game* game = withRoom(place)) return *game->commands;
  const Game* game = withLobby(place);
  return game && game->lobbyUsesCommands ? *game->commands : protocol::HALL_SOCKET_PROTOCOL();
}

// Lobbies have no case of their own here: packets built there use the general table, even where
// decoding uses the game's.
const protocol::CommandTable& GameCatalogue::buildingTable(std::string_view place) const {
  const Game* game = withRoom(place);
  return game ? *game->commands : protocol::SOCKET_PROTOCOL();
}

}  // namespace app
