#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "sandbox/game/Table.h"
#include "support/app/Player.h"
#include "support/app/World.h"

namespace support {

// The sandbox's table of the game that the player sits at.
template <class GameTable>
GameTable& tableOf(World& world, int uid) {
  sandbox::Table* table = world.server.tables.of(uid);
  if (!table) throw std::runtime_error("The player is at no table");
  return dynamic_cast<GameTable&>(*table);
}

// Waits until the table is as wanted, then for the packets that say so to reach the screen.
inline void waitAtTable(Player& player, const std::function<bool()>& wanted, base::Seconds longest,
                        base::Seconds newsTakes) {
  player.waitUntil(wanted, longest);
  player.wait(newsTakes);
}

// Such as seat.4.amount for ("amount"): the part of the seat view that shows the player `uid`.
std::string seatPart(Player& player, int uid, std::string_view part);

// Leaves by the room's menu, answering its question if it asks one, and waits for the hall.
void leaveByTheMenu(Player& player);

// Each seat shows its player's chips and the own record holds the own chips, as the server counts them.
void expectBalancesAsOnServer(Player& player, sandbox::Table& table, int ownUid);

}  // namespace support
