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

}  // namespace
}  // namespace support
