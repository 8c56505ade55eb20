#pragma once

#include <vector>

#include "room/views/PokerCard.h"
#include "sandbox/game/texas/TexasTable.h"
#include "support/cards/Cards.h"
#include "support/games/BettingSeat.h"

namespace support {

// A player at a hold'em table, who can also look behind it: what the journeys and the tour share.
class TexasSeat : public BettingSeat<sandbox::TexasTable> {
 public:
  static constexpr int kChips = 400, kGold = 10400;

  TexasSeat(World& world, Player& player) : BettingSeat(world, player, "texas") {}

  void join(int gameId = kChips) { joinTable(gameId); }

  // With five bots, the button that makes the player first to act before the flop.
  int buttonForFirstWord() { return bot(2).seat; }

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
};

}  // namespace support
