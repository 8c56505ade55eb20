#include "KingJourney.h"

namespace support {
namespace {

class KingRounds : public KingJourney {
 protected:
  // From the deal to the balances after the result, comparing the cards at each of the player's turns.
  int playComparingEveryTurn() {
    int turns = 0;
    king.waitFor(Phase::turn);
    king.expectCardsAsOnServer();
    for (;;) {
      player.waitUntil([&] { return king.isOnTurn() || king.table().phase() == Phase::result; }, 300s);
      if (king.table().phase() == Phase::result || HasFailure()) break;
      player.wait(0.2s);
      king.expectCardsAsOnServer();
      king.drawAndDiscard();
      ++turns;
    }
    player.wait(3.5s);
    king.expectBalancesAsOnServer();
    return turns;
  }
};

TEST_F(KingRounds, TheScreenAgreesWithTheServerAfterEveryTurn) {
  int turns = 0;
  for (int round = 0; round < 4 && !HasFailure(); ++round) turns += playComparingEveryTurn();
  EXPECT_GT(turns, 4);
}

}  // namespace
}  // namespace support
