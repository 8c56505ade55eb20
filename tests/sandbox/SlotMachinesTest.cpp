/*
 * Checks the two slot machines, the nine-line one and the small three-symbol one, by fixing what
 * the reels show and comparing the reply with hand-worked sums. A test queues grids on the account
 * with arrangeSlot() or arrangeSmallSlot(), and the spins that follow use them up in order. The
 * reply, the account balance and the shared pot must then agree. A grid has fifteen cells,
 * numbered from 1 in the tests and stored from index 0.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "protocol/Frame.h"
#include "protocol/Tables.h"
#include "protocol/messages/Room.h"
#include "protocol/messages/Slot.h"
#include "protocol/messages/SmallSlot.h"
#include "rules/SlotLines.h"
#include "sandbox/Client.h"
#include "sandbox/game/slot/Slots.h"

namespace sandbox {
namespace {

using namespace protocol;
constexpr int F = rules::kSlotFreeSpins, S = rules::kSlotScatter;

// Nothing wins on any line: no column repeats a symbol.
std::vector<int> quietGrid() { return {1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 2, 3, 4, 5, 6}; }

class SlotMachineTest : public testing::Test {
 protected:
  // Earlier packets are forgotten first, so the reply returned can only be the answer to this
  // spin. The defaults stake 9 * 500 = 4,500 chips.
  slot::BuyReply spin(int lines = 9, std::int64_t lineBet = 500) {
    player.forget();
    player.send(slot::Buy{.uid = player.uid, .gid = 1, .num = lines, .money = lineBet});
    return player.last<slot::BuyReply>();
  }
  slot::PickMeReply pick(int area) {
    player.send(slot::PickMe{.uid = player.uid, .area = area});
    return player.last<slot::PickMeReply>();
  }
  // Asking is not a pure read: it also settles a free-spin award that is still waiting for its
  // pick, after which pick() is refused.
  slot::Config config() {
    player.send(slot::GetConfig{.uid = player.uid});
    return player.last<slot::Config>();
  }

  Sandbox server{testOptions()};
  Client player{server, "sari", HALL_SOCKET_PROTOCOL()};
};

TEST_F(SlotMachineTest, ASpinPaysItsLinesByThePaytableAndFeedsThePot) {
  auto grid = quietGrid();
  for (int cell : {6, 7, 8, 9}) grid[cell - 1] = 9;  // line 1: four nines
  arrangeSlot(player.account, grid);
  const std::int64_t before = player.account.money, pot = config().pot;
  const auto reply = spin();
  ASSERT_EQ(reply.ret, 0);
  EXPECT_EQ(reply.ids, grid);
  EXPECT_EQ(reply.premoney, before);
  EXPECT_EQ(reply.totleBet, 4500);
  EXPECT_EQ(reply.addMoney, 200 * 500);
  EXPECT_EQ(reply.winNum, 1);
  EXPECT_EQ(reply.isBigWin, 1);  // at least twenty total bets
  EXPECT_EQ(reply.money, before - 4500 + 100'000);
  EXPECT_EQ(player.account.money, reply.money);
  // A tenth of the 4,500 staked goes into the pot.
  EXPECT_EQ(reply.totlePot, pot + 450);
}

TEST_F(SlotMachineTest, RefusesABetThatIsNoStepOrThatTheChipsDoNotCover) {
  const std::int64_t before = player.account.money;
  EXPECT_EQ(spin(9, 0).ret, 2);
  // The balance of 50,000 would cover this bet and the ones around it, so code 2 is about the bet
  // itself; code 1 below is about the chips.
  EXPECT_EQ(spin(9, 501).ret, 2);
  EXPECT_EQ(spin(0, 500).ret, 2);
  EXPECT_EQ(spin(10, 500).ret, 2);
  player.account.money = 4499;
  EXPECT_EQ(spin(9, 500).ret, 1);
  arrangeSlot(player.account, quietGrid());
  // Eight lines cost 4,000, which 4,499 does cover, leaving 499. The quiet grid keeps a win from
  // blurring the sum.
  EXPECT_EQ(spin(8, 500).money, 499);
  EXPECT_EQ(before, 50'000);
}

TEST_F(SlotMachineTest, FreeSpinsArePickedRepeatTheWinningBetAndCostNothing) {
  auto grid = quietGrid();
  for (int cell : {1, 8, 15}) grid[cell - 1] = F;
  arrangeSlot(player.account, grid);
  const auto award = spin(5, 100);
  ASSERT_EQ(award.isWin, 1);
  // The award alone grants no spins yet; their number is settled by the pick.
  EXPECT_EQ(award.freeNum, 0);
  const auto picked = pick(1);
  ASSERT_EQ(picked.ret, 0);
  EXPECT_EQ(picked.selectArea, 1);
  EXPECT_EQ(picked.freenums, picked.area1);
  EXPECT_EQ(pick(1).ret, 1) << "a pick is made once";

  auto winning = quietGrid();
  winning[5] = winning[6] = 0;  // line 1: two zeros
  arrangeSlot(player.account, winning);
  // One winning grid and freenums - 1 quiet ones make exactly as many grids as there are free
  // spins, so no random grid can add to the winnings.
  for (int spins = 1; spins < picked.freenums; ++spins) arrangeSlot(player.account, quietGrid());
  std::int64_t won = 0;
  for (int left = picked.freenums - 1; left >= 0; --left) {
    const std::int64_t before = player.account.money;
    // The 9 lines at 100,000 sent here are ignored: the reply shows the 5 lines at 100 of the spin
    // that won the award.
    const auto free = spin(9, 100'000);  // what the client sends does not change a free spin
    ASSERT_EQ(free.ret, 0);
    EXPECT_EQ(free.totleBet, 0);
    EXPECT_EQ(free.num, 5);
    EXPECT_EQ(free.bet, 100);
    EXPECT_EQ(free.money, before + free.addMoney + free.reward);
    EXPECT_EQ(free.freeNum, left);
    won += free.addMoney + free.reward;
    EXPECT_EQ(free.isFreeEnd, left == 0);
    if (left == 0) {
      EXPECT_EQ(free.freeMoney, won);
    }
  }
  // Two zeros pay the line bet once, 100 chips, and the other free spins pay nothing.
  EXPECT_EQ(won, 100);
  // With the free spins used up, the sent bet counts again.
  EXPECT_EQ(spin().totleBet, 4500);
}

TEST_F(SlotMachineTest, AnAwardNeverPickedIsDrawnWhenTheMachineIsAskedAgain) {
  auto grid = quietGrid();
  for (int cell : {2, 3, 4}) grid[cell - 1] = F;
  arrangeSlot(player.account, grid);
  ASSERT_EQ(spin().isWin, 1);
  // The award was left unpicked, so this request draws its number of spins from the pick values.
  const int freeNum = config().freeNum;
  EXPECT_TRUE(std::ranges::find(slots::kPickValues, freeNum) != slots::kPickValues.end()) << freeNum;
  EXPECT_EQ(pick(0).ret, 1);
}

TEST_F(SlotMachineTest, ThreeScattersWinAShareOfThePotOnlyAboveTheLeastLineBet) {
  // Enough chips to cover the line bet of 100,000 further down.
  player.account.money = 10'000'000;
  auto grid = quietGrid();
  for (int cell : {1, 7, 13}) grid[cell - 1] = S;
  arrangeSlot(player.account, grid);
  arrangeSlot(player.account, grid);
  EXPECT_EQ(spin(1, 5000).reward, 0);
  // Read after the first spin, which has already fed the pot.
  const std::int64_t pot = config().pot;
  const auto reply = spin(1, 100'000);
  // The spin first adds a tenth of its 100,000 to the pot, and the 5 percent share is taken from
  // that larger sum, rounded down.
  EXPECT_EQ(reply.reward, (pot + 10'000) * 5 / 100);
  EXPECT_EQ(reply.totlePot, pot + 10'000 - reply.reward);
  EXPECT_EQ(config().pot, reply.totlePot);
}

class SmallSlotTest : public testing::Test {
 protected:
  smallslot::BuyReply spin(int bet) {
    player.forget();
    player.send(smallslot::Buy{.uid = player.uid, .bet = bet});
    return player.last<smallslot::BuyReply>();
  }

  Sandbox server{testOptions()};
  Client player{server, "sari", GAPLE_SOCKET_PROTOCOL()};
};

TEST_F(SmallSlotTest, OffersThreeChipsAndPaysThreeOfASymbolByItsRate) {
  player.join(700);
  player.send(smallslot::GetConfig{.uid = player.uid});
  const auto config = player.last<smallslot::Config>();
  ASSERT_EQ(config.num.size(), 3u);
  EXPECT_EQ(config.num[0].id, 500);
  EXPECT_EQ(config.num[0].max, 500 * 25);

  // Queued for the three spins below: three of a kind at rate 25, a pair at rate 1, and a loss.
  arrangeSmallSlot(player.account, {9, 9, 9});
  arrangeSmallSlot(player.account, {4, 4, 1});
  arrangeSmallSlot(player.account, {1, 2, 1});
  const std::int64_t before = player.account.money;
  const auto jackpot = spin(500);
  EXPECT_EQ(jackpot.rate, 25);
  EXPECT_EQ(jackpot.winNum, 12'500);
  EXPECT_EQ(jackpot.area0, 12);  // the ninth symbol travels as 12
  // The stake of 500 comes off the 12,500 won. The pair after it returns just its own 2,000, so
  // the last check still starts from before + 12,000.
  EXPECT_EQ(jackpot.money, before + 12'000);
  EXPECT_EQ(spin(2000).rate, 1);
  const auto loss = spin(500);
  EXPECT_EQ(loss.rate, 0);
  EXPECT_EQ(loss.money, before + 12'000 - 500);
}

TEST_F(SmallSlotTest, RefusesBetZeroAndABetTheChipsDoNotCover) {
  player.join(700);
  EXPECT_EQ(spin(0).ret, 2);
  // A positive amount is refused as well when it is not one of the three chips offered.
  EXPECT_EQ(spin(777).ret, 2);
  player.account.money = 1999;
  EXPECT_EQ(spin(2000).ret, 1);
  EXPECT_EQ(player.account.money, 1999);
}

TEST_F(SmallSlotTest, ABareBalanceRequestIsAnswered) {
  player.join(700);
  player.forget();
  player.send(FreshMoney{.uid = player.uid});
  // This second request bypasses send(): its frame is built by hand and given to the game server
  // on the player's connection. The count of two replies needs both requests answered.
  server.game.receive(player.connection, buildFrame(CLI_FRESH_MONEY, "", server.options.substitution));
  EXPECT_EQ(player.all<FreshMoneyReply>().size(), 2u);
}

}  // namespace
}  // namespace sandbox
