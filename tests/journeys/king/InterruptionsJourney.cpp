/*
 * Interrupts the app at chosen moments of a King round and checks that the screen agrees with the
 * sandbox's table afterwards. Each test runs once for each value of everyInterruption(): it plays
 * up to a moment, calls interrupt(), then compares cards, balances, auto play or the turn's ring
 * with the server's state.
 */
#include "KingJourney.h"
#include "app/Const.h"
#include "app/player/PlayerManager.h"
#include "engine/ProgressTimer.h"
#include "support/app/Interruption.h"

namespace support {
namespace {

class KingInterruptions : public KingJourney, public testing::WithParamInterface<Interruption> {
 protected:
  void interrupt(base::Seconds absence = 0.3s) {
    support::interrupt(phone, player, GetParam(), {.absence = absence});
    player.wait(0.15s);
  }

  // At the next moment when nothing is in flight.
  void expectTableRight() {
    // Cards still move in these two phases, so a comparison would catch them halfway. In a
    // countdown, a turn or a result the wait is over at once.
    player.waitUntil([&] { return table().phase() != Phase::betweenTurns && table().phase() != Phase::dealing; });
    king.expectCardsAsOnServer();
  }
};

TEST_P(KingInterruptions, TheTableIsRightAgainInEveryPhase) {
  const auto ownTurn = [&] { return king.isOnTurn(); };
  const auto inPhase = [&](Phase phase) { return [this, phase] { return table().phase() == phase; }; };
  // The order is that of a round, as playUntil() goes on from where the last moment left the
  // table. The own turn comes again at the end to show that the round after the result works too.
  const std::pair<const char*, std::function<bool()>> moments[] = {
      {"countdown", inPhase(Phase::countdown)},
      {"deal", inPhase(Phase::dealing)},
      {"own turn", ownTurn},
      {"card in flight", inPhase(Phase::betweenTurns)},
      {"another's turn", [&] { return table().phase() == Phase::turn && !ownTurn(); }},
      {"result", inPhase(Phase::result)},
      {"next round", ownTurn},
  };
  for (const auto& [moment, hasCome] : moments) {
    SCOPED_TRACE(moment);
    king.playUntil(hasCome);
    interrupt();
    // The phase is read after the return, since the countdown may have run out during the absence.
    EXPECT_EQ(player.sees("room.countdown"), table().phase() == Phase::countdown);
    expectTableRight();
    if (table().phase() != Phase::result) king.expectBalancesAsOnServer();
  }
}

TEST_P(KingInterruptions, ComingBackEndsAutoPlay) {
  king.waitForTurn();
  player.waitFor("autoPlay.cancel", 20s);
  interrupt(5s);
  EXPECT_FALSE(player.sees("autoPlay.cancel"));
  king.waitForTurn();
  player.wait(0.3s);
  king.expectCardsAsOnServer();
  king.drawAndDiscard();
}

// Back during the own turn, the ring shows what is left of it: it is full when auto play takes the turn.
TEST_P(KingInterruptions, TheRingOnReturnShowsWhatIsLeftOfTheTurn) {
  constexpr base::Seconds kIntoTheTurn = 6s;
  constexpr float kAlmostFull = 90;
  king.waitForTurn();
  player.wait(kIntoTheTurn);
  interrupt();
  const std::string ring = king.seatPart(king.uid(), "ring");
  // The ring is sampled at each check and its highest value kept, as it may be gone once auto play
  // has the turn. In a turn of 15 s, for example, a ring begun anew after 6 s would end near 60
  // and fail.
  float fullest = 0;
  player.waitUntil([&] {
    for (const engine::Node* shown : player.all(ring)) {
      if (const auto* timer = dynamic_cast<const engine::ProgressTimer*>(shown)) {
        fullest = std::max(fullest, timer->percentage());
      }
    }
    return table().isOnAutoPlay(king.uid());
  });
  EXPECT_GT(fullest, kAlmostFull);
}

INSTANTIATE_TEST_SUITE_P(, KingInterruptions, everyInterruption(), nameOf);

}  // namespace
}  // namespace support
