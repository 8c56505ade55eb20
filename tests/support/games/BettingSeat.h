#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>

#include "app/MyApp.h"
#include "app/Services.h"
#include "app/net/GameSocket.h"
#include "base/Text.h"
#include "room/seats/SeatView.h"
#include "support/app/Player.h"
#include "support/app/World.h"

namespace support {

// A player at a table that bets, who can also look behind it at the sandbox's `GameTable`: what the journeys and the
// tour of the betting tables share.
template <class GameTable>
class BettingSeat {
 public:
  static constexpr base::Seconds kLongHand = 240s;

  virtual ~BettingSeat() = default;

  // Such as texas.call for (".call").
  std::string part(std::string_view suffix) const { return prefix_ + std::string(suffix); }

  sandbox::Account& account() { return server_.accounts.newest(); }
  GameTable& table() { return dynamic_cast<GameTable&>(*server_.tables.of(account().uid)); }
  int seat() { return table().player(account().uid)->seat; }

  // Clockwise from the player's left, counting from 0.
  sandbox::Player& bot(std::size_t index) {
    auto players = table().seated();
    std::ranges::rotate(players, std::ranges::find(players, account().uid, &sandbox::Player::uid));
    return *players.at(index + 1);
  }

  virtual bool hasTurn() {
    const auto* hand = table().hand();
    return hand && seat() != protocol::kNoSeat && hand->actor == seat();
  }

  void waitForTurn() {
    player_.waitUntil([&] { return hasTurn() && player_.sees(part(".call")); }, kLongHand);
    player_.wait(0.2s);
  }

  // Taps a button that ends the turn.
  void play(std::string_view button) {
    waitForTurn();
    player_.tap(button);
    player_.waitUntil([&] { return !hasTurn(); });
  }

  void waitForHandEnd() {
    player_.waitUntil([&, played = table().handsPlayed()] { return table().handsPlayed() > played; }, kLongHand);
    player_.wait(0.5s);
  }

  room::SeatView& viewOf(int uid) {
    const auto views = player_.all<room::SeatView>();
    const auto found = std::ranges::find(views, uid, &room::SeatView::uid);
    if (found == views.end()) throw std::runtime_error(base::fill("no seat shows the player %s", uid));
    return **found;
  }

 protected:
  BettingSeat(World& world, Player& player, std::string prefix)
      : server_(world.server), player_(player), prefix_(std::move(prefix)) {}

  // From the hall to the lowest table, before its first hand.
  void joinTable(int gameId) {
    qv().socket.requestTable(gameId, 1);
    player_.waitFor(part(".blinds"));
    player_.waitUntil([&] { return !player_.reads(part(".blinds")).empty(); });
  }

  sandbox::Sandbox& server_;
  Player& player_;
  std::string prefix_;
};

}  // namespace support
