#pragma once

#include <algorithm>

#include "app/MyApp.h"
#include "app/Services.h"
#include "app/net/GameSocket.h"
#include "room/seats/SeatView.h"
#include "room/views/PokerCard.h"
#include "sandbox/game/texas/TexasTable.h"
#include "support/app/Player.h"
#include "support/app/World.h"
#include "support/cards/Cards.h"

namespace support {

// A player at a hold'em table, who can also look behind it: what the journeys and the tour share.
class TexasSeat {
 public:
  static constexpr int kChips = 400, kGold = 10400;
  static constexpr base::Seconds kLongHand = 240s;

  TexasSeat(World& world, Player& player) : server_(world.server), player_(player) {}

  // From the hall to the lowest table, before its first hand.
  void join(int gameId = kChips) {
    qv().socket.requestTable(gameId, 1);
    player_.waitFor("texas.blinds");
    player_.waitUntil([&] { return !player_.reads("texas.blinds").empty(); });
  }

  sandbox::Account& account() { return server_.accounts.newest(); }
  sandbox::TexasTable& table() { return dynamic_cast<sandbox::TexasTable&>(*server_.tables.of(account().uid)); }
  int seat() { return table().player(account().uid)->seat; }

  // Clockwise from the player's left, counting from 0.
  sandbox::Player& bot(std::size_t index) {
    auto players = table().seated();
    std::ranges::rotate(players, std::ranges::find(players, account().uid, &sandbox::Player::uid));
    return *players.at(index + 1);
  }

  // With five bots, the button that makes the player first to act before the flop.
  int buttonForFirstWord() { return bot(2).seat; }

  bool hasTurn() { return table().hand() && seat() != protocol::kNoSeat && table().hand()->actor == seat(); }

  void waitForTurn() {
    player_.waitUntil([&] { return hasTurn() && player_.sees("texas.call"); }, kLongHand);
    player_.wait(0.2s);
  }

  // Taps a button that ends the turn.
  void play(std::string_view button) {
    waitForTurn();
    player_.tap(button);
    player_.waitUntil([&] { return !hasTurn(); });
  }

  void slideToTheTop() {
    player_.tap("texas.raise");
    player_.drag("texas.thumb", {1150, 700});
  }

  void goAllIn() {
    waitForTurn();
    slideToTheTop();
    player_.tap("texas.allIn");
    player_.waitUntil([&] { return !hasTurn(); });
  }

  void waitForHandEnd() {
    player_.waitUntil([&, played = table().handsPlayed()] { return table().handsPlayed() > played; }, kLongHand);
    player_.wait(0.5s);
  }

  room::SeatView& viewOf(int uid) {
    const auto views = player_.all<room::SeatView>();
    return *views.at(std::ranges::find(views, uid, &room::SeatView::uid) - views.begin());
  }

  // The bytes of the cards that are shown, 0 for a back.
  std::vector<int> cardsWithin(const engine::Node& holder) {
    std::vector<int> bytes;
    for (const room::PokerCard* card : player_.all<room::PokerCard>()) {
      if (card->isWithin(holder)) bytes.push_back(card->isBack() ? 0 : card->getCard());
    }
    return bytes;
  }

  std::vector<int> board() {
    const auto first = player_.all("texas.board.1");
    return first.empty() ? std::vector<int>{} : cardsWithin(*first.front()->parent());
  }

 private:
  sandbox::Sandbox& server_;
  Player& player_;
};

}  // namespace support
