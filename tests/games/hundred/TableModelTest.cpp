/*
 * Checks the betting state of a table and the payouts worked out from a game over. The model takes
 * its chips first, then a login or a start sets the limits, own bets use them up, and chip choice
 * and the bet to send follow from what is left. A game over brings the own result, the balance and
 * a row of history. payoutsOf is a separate function over the same game over message and needs no
 * model.
 */
#include "games/hundred/TableModel.h"

#include <gmock/gmock.h>

#include "games/hundred/Payouts.h"

namespace hundred {
namespace {

using namespace protocol::hundred;

constexpr int kOwn = 7;
const std::vector<std::int64_t> kChips{10, 100, 1'000, 10'000, 100'000};

LoginReply bettingLogin() {
  // A selfLimit of 3'000 is the bound that matters in this test; the balance of 50'000 is far
  // above it.
  LoginReply login{.money = 50'000, .tableStatus = 1, .leftTime = 9, .totalLimit = -1, .selfLimit = 3'000};
  login.regions = {{.regionId = 2, .betAmount = 500, .regionTotalBet = 4'000}, {.regionId = 3, .regionTotalBet = 900}};
  return login;
}

TEST(HundredTableModel, ALoginIntoTheBettingRestoresTheOwnBetsAsBetsOfTheRound) {
  TableModel model;
  model.setChips(kChips);
  model.ownBet({.ret = 0, .money = 1, .regionId = 1, .betAmount = 100, .regionTotalBet = 100});  // an older table's
  model.restore(bettingLogin(), kOwn);
  EXPECT_TRUE(model.canBet());
  EXPECT_EQ(model.ownOn(1), 0);
  EXPECT_EQ(model.ownOn(2), 500);
  EXPECT_EQ(model.totalOn(3), 900);
  EXPECT_EQ(model.ownBets(), 500);
  // Region 3 has a total but no own bet, so it adds nothing to the own history.
  ASSERT_EQ(model.betHistory().size(), 1u);
  // A later own bet on that region adds to what was restored.
  model.ownBet({.ret = 0, .money = 49'400, .regionId = 2, .betAmount = 100, .regionTotalBet = 4'100});
  EXPECT_EQ(model.ownOn(2), 600);
  // The balance is taken from the reply as the server states it, not worked out from the bet.
  EXPECT_EQ(model.ownBalance(), 49'400);
  // 3,000 less 600: the largest chip that fits is 1,000.
  EXPECT_EQ(model.chipChoice(), (rules::ChipChoice{3, 3, true}));
  // Chips are numbered from 1, so chip 3 of this list is 1'000; the next one, 10'000, is more than
  // the 2'400 left.
  EXPECT_EQ(model.betToSend(kOwn), 1'000);
}

TEST(HundredTableModel, TheSelectedChipsWireValueIsSentAndNothingWhileNoChipFits) {
  TableModel model;
  model.setChips({100, 500, 2'000, 5'000, 20'000});  // a gold room, in hundredths
  model.start({.totalLimit = -1, .selfLimit = 3'000});
  model.chooseChip(1);
  EXPECT_EQ(model.betToSend(kOwn), 100);
  // 2'950 of 3'000 is used, and the remaining 50 is less than the smallest chip, 100.
  model.ownBet({.ret = 0, .money = 0, .regionId = 4, .betAmount = 2'950, .regionTotalBet = 2'950});
  EXPECT_EQ(model.chipChoice().allowed, 0);
  EXPECT_EQ(model.betToSend(kOwn), std::nullopt);
  model.start({.totalLimit = -1, .selfLimit = 3'000});
  // A refusal for the limit stops betting although no amount was added, so the new start before it
  // is what shows that the block comes from the reply alone.
  model.ownBet({.ret = BetReply::kLimitReached});
  EXPECT_EQ(model.betToSend(kOwn), std::nullopt);  // until the next start
  model.start({.totalLimit = -1, .selfLimit = 3'000});
  EXPECT_TRUE(model.betToSend(kOwn));
  // The banker may not bet, so taking the bank withdraws the offer in the middle of a round.
  model.changeBanker(kOwn);
  EXPECT_EQ(model.betToSend(kOwn), std::nullopt);
}

TEST(HundredTableModel, TheOwnResultAndBalanceAreKeptWhetherThePlayerSitsOrStands) {
  TableModel model;
  model.setChips(kChips);
  model.start({.totalLimit = -1, .selfLimit = 0});  // all in: nothing left to bet
  EXPECT_EQ(model.betToSend(kOwn), std::nullopt);

  GameOver standing{.totalPot = 9, .isNoSeatPlayer = 1};
  // A player without a seat gets their outcome in own; a seated one is found by uid among users,
  // as in the second game over below.
  standing.own = Outcome{.uid = kOwn, .money = 80'000, .deltaRegion = {0, 40'000, 0, 0}, .deltaMoney = 40'000};
  standing.dealCardInfo.resize(5);
  standing.dealCardInfo[2].isWin = 1;
  model.gameOver(standing, kOwn);
  EXPECT_EQ(model.ownBalance(), 80'000);
  // deltaRegion counts from 0 while regions count from 1, so index 1 is region 2.
  EXPECT_EQ(model.ownResult()->deltaRegion[1], 40'000);
  EXPECT_EQ(model.history().back().heart, 1);
  model.start({.totalLimit = -1, .selfLimit = 16'000});
  // The limit of 16'000 admits 10'000 but not 100'000.
  EXPECT_EQ(model.betToSend(kOwn), 10'000);  // the won balance is what the next round bets from

  GameOver seated;
  seated.users = {{.uid = 3, .money = 1}, {.uid = kOwn, .money = 79'000, .deltaMoney = -1'000}};
  model.gameOver(seated, kOwn);
  EXPECT_EQ(model.ownBalance(), 79'000);
  EXPECT_EQ(model.ownResult()->deltaMoney, -1'000);
  EXPECT_EQ(model.history().size(), 1u);  // a game over without five heaps adds no row
}

// A login reply comes again after every reconnection: its records are the history, not more of it.
TEST(HundredTableModel, ALoginsRecordsAreTheHistoryAndEachGameOverAddsOne) {
  TableModel model;
  LoginReply login = bettingLogin();
  login.records = {{1, 0, 0, 1}, {0, 1, 1, 0}};
  model.restore(login, kOwn);
  // Restoring the same reply twice must leave two rows, not four.
  model.restore(login, kOwn);
  ASSERT_EQ(model.history().size(), 2u);
  GameOver over;
  over.dealCardInfo.resize(5);
  over.dealCardInfo[3].isWin = 1;
  model.gameOver(over, kOwn);
  ASSERT_EQ(model.history().size(), 3u);
  EXPECT_EQ(model.history().back().club, 1);
  EXPECT_EQ(model.history().front().diamond, 1);  // oldest first
  login.records.clear();                          // a table that has played no game yet
  model.restore(login, kOwn);
  EXPECT_TRUE(model.history().empty());
}

TEST(HundredPayouts, SeatedWinnersThenTheCrowdsShareAndTheOwnPlayerWithoutASeat) {
  GameOver over{.isNoSeatPlayer = 1};
  // Index 2 is region 3, where both won. The -50 in region 4 is a loss and gives no payout.
  over.users = {{.uid = 11, .deltaRegion = {0, 0, 300, -50}}, {.uid = 12, .deltaRegion = {0, 0, 200, 0}}};
  over.dealCardInfo.resize(5);
  for (int heap = 0; heap < 5; ++heap) over.dealCardInfo[heap].regionId = heap;
  // Of these 1'000 the seated players take 300 and 200 and the own player 100, which leaves 400
  // for the crowd.
  over.dealCardInfo[3].regionDeltaMoney = 1'000;
  over.dealCardInfo[4].regionDeltaMoney = -50;
  over.own = Outcome{.uid = kOwn, .deltaRegion = {0, 0, 100, 0}};
  EXPECT_THAT(payoutsOf(over, kOwn), testing::ElementsAre(Payout{3, 11, 300}, Payout{3, 12, 200},
                                                          Payout{3, kCrowdUid, 400}, Payout{3, kOwn, 100}));
  over.isNoSeatPlayer = 0;
  over.own.reset();
  // 300 + 200 uses up the whole 500, and a share of zero is left out instead of being listed.
  over.dealCardInfo[3].regionDeltaMoney = 500;  // nothing left for the crowd
  EXPECT_THAT(payoutsOf(over, kOwn), testing::ElementsAre(Payout{3, 11, 300}, Payout{3, 12, 200}));
}

}  // namespace
}  // namespace hundred
