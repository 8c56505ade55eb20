#pragma once

#include <functional>

namespace hall {

using LobbyOpener = std::function<void(int gameId)>;

// Asks for a table at the level that fits the player's balance. Where it cannot choose, the game's lobby opens.
void quickStart(int gameId, const LobbyOpener& enterLobby);

}  // namespace hall
