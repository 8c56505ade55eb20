#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "app/GameCatalogue.h"
#include "app/RoomList.h"

// Choosing a level of a game, and asking for a table of it.
namespace lobby {

// The amount that stands for a level. A column that holds a list gives its first value.
std::int64_t stakeOf(const app::RoomLevel& level, const app::Game& game);
// The index of the lowest level whose quick range holds the balance.
std::optional<std::size_t> firstSuiting(std::span<const app::RoomLevel> levels, std::int64_t balance);

void reconnectIfDown();
// With the connection down it only reconnects, and the player taps again.
void requestTable(int gameId, const app::RoomLevel& level);
// Makes the game the current one and asks for a table, or says that the balance is below the level's minimum.
void goToRoom(int gameId, const app::RoomLevel& level);

}  // namespace lobby
