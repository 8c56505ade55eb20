/*
 * Interrupts a player at a Pok Deng table and then compares the screen with the sandbox server's
 * table, which table() reads directly. The parameterised suite strikes in each of five phases and
 * checks the result through expectTableRight. The backlog test queues the player as dealer and
 * stays away for 80 s, while the gold test plays two uninterrupted hands to see which currency
 * moves.
 */
#include "PokDengJourney.h"
#include "app/player/PlayerManager.h"
#include "support/app/Interruption.h"

namespace pokdeng {
namespace {

using support::Interruption;

class PokDengInterruptions : public PokDengJourney, public testing::WithParamInterface<Interruption> {
 protected:
  void interrupt(base::Seconds absence = 0.3s) {
    support::interrupt(phone, player, GetParam(), {.absence = absence, .untilLogin = false});
    player.wait(0.6s);
  }

  // The own hand and stake, and every balance, as the server has them.
  void expectTableRight() {
    const Phase phase = table().phase();
    SCOPED_TRACE(testing::Message() << "phase " << static_cast<int>(phase));
    // A settlement may still be flying, so its chips land before balances are compared. The wait
    // can carry the table into another phase, which is why the branches below ask for the phase
    // again.
    if (phase == Phase::result || phase == Phase::idle) player.wait(4s);
    if (table().phase() == Phase::betting || table().phase() == Phase::idle) {
      EXPECT_THAT(cardsOf(viewOf(account().uid)), IsEmpty());
    } else if (table().phase() != Phase::result) {
      const std::vector<int> cards = table().cardsOf(account().uid);
      // Cards still in flight land first.
      if (!cards.empty()) {
        player.waitUntil([&] { return cardsOf(viewOf(account().uid)).size() >= cards.size(); });
        EXPECT_EQ(cardsOf(viewOf(account().uid)), cards);
      }
      // A stake that is not on the screen reads as empty text, so one that the server holds and
      // the screen has lost fails here.
      EXPECT_EQ(player.sees("seat.4.stake") ? player.reads("seat.4.stake") : "",
                room::amountText(table().stakeOf(account().uid)));
    }
    expectTheServersBalances();
  }
};

TEST_P(PokDengInterruptions, TheTableIsRightAgainInEveryPhase) {
  join();
  std::set<Phase> seen;
  for (const Phase phase : {Phase::betting, Phase::dealing, Phase::turn, Phase::showing, Phase::result}) {
    if (phase == Phase::betting) waitForNextHand();
    player.waitUntil([&] { return table().phase() == phase; }, kHand);
    if (phase == Phase::betting && player.sees("pokdeng.chip.1")) player.tap("pokdeng.chip.1");
    interrupt();
    seen.insert(phase);
    player.wait(0.3s);
    // The default absence and the two waits take about 1.2 s together, so the phase may have
    // passed by now; the table is compared only while it still lasts.
    if (table().phase() == phase) expectTableRight();
  }
  EXPECT_EQ(seen.size(), 5u);
}

INSTANTIATE_TEST_SUITE_P(, PokDengInterruptions, support::everyInterruption(), support::nameOf);

class PokDengBacklog : public PokDengJourney {};

// Two hands or more end while the app is away: who deals, and who came and went, survive the catch-up.
TEST_F(PokDengBacklog, AnAbsenceOverSeveralHandsEndsOnTheServersTable) {
  account().money = 400'000;
  join();
  // In the bet window, so that the queue holds the player until the next hand.
  waitForNextHand();
  player.tap("dealer.button");
  player.waitFor("queue.action");
  player.wait(0.5s);
  player.tap("queue.action");
  player.waitUntil([&] { return table().queue().size() == 1; });
  player.tap("popup.close");
  const int started = table().handsStarted();
  phone.goToBackground();
  phone.returnAfter(80s);
  // Without two further starts there would be no backlog to catch up with: from 3 hands started,
  // at least 5 are needed.
  ASSERT_GE(table().handsStarted(), started + 2);
  player.wait(3s);
  EXPECT_EQ(table().dealerUid(), account().uid);
  EXPECT_EQ(viewOf(account().uid).place(), kDealerPlace);
  // viewOf throws for a uid that no seat view holds, so this finds anyone seated on the server but
  // absent from the screen.
  for (sandbox::Player* seated : table().seated()) EXPECT_NO_THROW(viewOf(seated->uid())) << seated->uid();
  waitForPhase(Phase::result);
  player.wait(4s);
  expectTheServersBalances();
}

class GoldPokDengJourney : public PokDengJourney {};

TEST_F(GoldPokDengJourney, TheGoldRoomPlaysForGoldAndLeavesTheChipsAlone) {
  const std::int64_t chips = account().money;
  join(kChipGame + 10'000);
  for (int hand = 0; hand < 2; ++hand) {
    waitForNextHand();
    player.waitFor("pokdeng.chip.1");
    player.tap("pokdeng.chip.1");
    player.waitUntil([&] { return table().stakeOf(account().uid) > 0; });
    waitForPhase(Phase::result);
    player.wait(4s);
    expectTheServersBalances();
  }
  // The first check reads the server's account and the next one the app's own record; neither may
  // move while the stakes are paid in gold.
  EXPECT_EQ(account().money, chips);
  EXPECT_EQ(qv().player.getMoney(), chips);
  EXPECT_EQ(qv().player.getGold(), table().balance(account()));
  EXPECT_FALSE(player.sees("room.standUp"));
  EXPECT_FALSE(player.sees("pokdeng.heart"));
}

}  // namespace
}  // namespace pokdeng
