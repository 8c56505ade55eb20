#pragma once

#include <functional>
#include <stdexcept>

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

}  // namespace support
