#include "DummyJourney.h"
#include "room/views/PokerCard.h"

namespace support {
namespace {

class DummyGames : public DummyJourney {};

// Ready, dealt, and a whole game of draws and discards; the table agrees with the server after every turn.
TEST_F(DummyGames, AReadyPlayerIsDealtInAndDrawsAndDiscards) {
  dummy.readyAndWaitForDeal();
  EXPECT_FALSE(player.sees("dummy.ready"));
  dummy.expectTableAsOnServer();
  for (int turn = 0; turn < 3; ++turn) {
    dummy.waitForTurn();
    if (table().phase() != Phase::turn) break;
    dummy.drawAndDiscard();
    dummy.expectTableAsOnServer();
  }
}

// A whole game to its result, whose CONTINUE makes the player ready for the next; the balances are the server's.
TEST_F(DummyGames, AWholeGameEndsInTheResultAndContinueGetsReady) {
  dummy.readyAndWaitForDeal();
  dummy.playUntil([&] { return table().phase() == Phase::result; });
  player.waitFor("dummy.result.continue", 5s);
  EXPECT_TRUE(dummy.hand().empty());
  EXPECT_FALSE(player.sees("dummy.ready"));
  dummy.expectBalancesAsOnServer();
  player.tap("dummy.result.continue");
  player.waitUntil([&] { return table().isReady(dummy.uid()); }, 2s);
  EXPECT_FALSE(player.sees("dummy.ready"));
  dummy.waitFor(Phase::dealing);
  player.wait(1s);
  dummy.expectTableAsOnServer();
}

}  // namespace
}  // namespace support
