#pragma once

#include "lobby/LobbyOptions.h"

namespace dummy {

// The level list of the chip tables, for the game's record: makeLobby = lobby::maker(dummy::lobbyOptions(500)). Its
// record names "base" as the stake column. The gold tables are reached from the gold lobby.
lobby::LobbyOptions lobbyOptions(int gameId);

}  // namespace dummy
