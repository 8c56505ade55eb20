/*
 * Picks a level for a balance and takes the player towards a table, stopping at a popup when the
 * balance is short or at a reconnection when the socket is down.
 */
#include "lobby/Levels.h"

#include <algorithm>

#include "app/MyApp.h"
#include "app/RoomListNoMoneyPopup.h"
#include "app/Services.h"
#include "app/net/GameSocket.h"
#include "app/player/PlayerManager.h"

namespace lobby {

std::int64_t stakeOf(const app::RoomLevel& level, const app::Game& game) {
  const base::Json& cell = level[game.stakeColumn];
  return (cell.isArray() ? cell[0] : cell).asInt64();
}

std::optional<std::size_t> firstSuiting(std::span<const app::RoomLevel> levels, std::int64_t balance) {
  // Takes the first match in list order, which is the lowest level only if the list is sorted
  // upwards.
  const auto found = std::ranges::find_if(levels, [balance](const auto& level) { return level.suits(balance); });
  if (found == levels.end()) return std::nullopt;
  return found - levels.begin();
}

void reconnectIfDown() {
  if (qv().socket.isConnected()) return;
  qv().socket.disconnect();
  qv().socket.serverConnect();
}

void requestTable(int gameId, const app::RoomLevel& level) {
  if (!qv().socket.isConnected()) return reconnectIfDown();
  qv().socket.requestTable(gameId, level.level());
}

void goToRoom(int gameId, const app::RoomLevel& level) {
  // Set before the balance is checked, so the current game changes even when only the popup
  // appears. A balance equal to the minimum is enough.
  qv().app.gameId = gameId;
  if (qv().player.balanceFor(gameId) < level.leastTake()) {
    ui::show<app::RoomListNoMoneyPopup>();
  } else {
    requestTable(gameId, level);
  }
}

}  // namespace lobby
