/*
 * Drives the dice table's model through logins, rounds and bets without any views. Bets carry the
 * player's uid, and the own uid is passed beside them, so the model can keep own stakes apart from
 * the table's. The tests follow the order of a round: start, open betting, add bets, close. What a
 * round leaves behind shows only after the next one starts.
 */
#include "games/dice/TableModel.h"

#include <gtest/gtest.h>

#include <limits>

namespace dice {
namespace {

using protocol::dice::LoginReply;

constexpr int kMe = 7, kBudi = 8;
constexpr rules::dice::Bet kSmall{14, 1}, kSix{15, 6};

// Only the own stake and the state vary. The onlooker's seat of -1 must keep the 800 out of the
// table's stakes, so kSix holds Budi's 300 and not 1100.
LoginReply loginIn(int state, std::int64_t ownStake) {
  LoginReply reply{.state = state};
  reply.users.push_back({.uid = kMe, .seatId = 4, .money = 900, .betinfo = {{14, 1, ownStake}}});
  reply.users.push_back({.uid = kBudi, .seatId = 2, .money = 500, .betinfo = {{15, 6, 300}}});
  reply.users.push_back({.uid = 99, .seatId = -1, .betinfo = {{15, 6, 800}}});  // an onlooker
  return reply;
}

TEST(DiceTableModel, ALoginRebuildsTheRoundInsteadOfAddingToIt) {
  TableModel model;
  model.openBetting();
  model.addBet({kMe, kSmall, 100}, kMe);
  model.reachLimit();
  // The bet of 100 made before, plus two logins that report 100, would add up to 300 if a login
  // did not replace the stakes.
  for (int login = 0; login < 2; ++login) model.restore(loginIn(1, 100), kMe);
  EXPECT_EQ(model.ownStakeOn(kSmall), 100);
  EXPECT_EQ(model.stakeOn(kSix), 300);
  EXPECT_FALSE(model.isBettingOpen());
  EXPECT_FALSE(model.isLimitReached());
  // Of the states tried here, 1 and 3 leave betting closed and 2 opens it.
  model.restore(loginIn(3, 0), kMe);
  EXPECT_FALSE(model.isBettingOpen());
  model.restore(loginIn(2, 50), kMe);
  EXPECT_TRUE(model.isBettingOpen());
}

TEST(DiceTableModel, OnlyARoundWithOwnBetsCanBeRepeatedAndOnce) {
  TableModel model;
  model.startRound();
  model.openBetting();
  EXPECT_FALSE(model.isRepeatable());
  // Another player's bet must not make the round repeatable for this one.
  model.addBet({kBudi, kSix, 100}, kMe);
  model.closeBetting();
  model.startRound();
  model.openBetting();
  EXPECT_FALSE(model.isRepeatable());
  model.addBet({kMe, kSix, 100}, kMe);
  model.closeBetting();
  model.startRound();
  model.openBetting();
  EXPECT_TRUE(model.isRepeatable());
  EXPECT_EQ(model.ownStake(), 0);
  model.repeatSent();
  EXPECT_FALSE(model.isRepeatable());
}

TEST(DiceTableModel, TheLimitLastsUntilTheNextRoundAndWildAmountsStaySane) {
  TableModel model;
  model.openBetting();
  model.reachLimit();
  EXPECT_TRUE(model.isLimitReached());
  model.startRound();
  EXPECT_FALSE(model.isLimitReached());
  model.openBetting();
  constexpr auto kMost = std::numeric_limits<std::int64_t>::max();
  // Unclamped, 3000 of these would wrap around to -3000 in 64 bits, which the check for a positive
  // stake catches.
  for (int n = 0; n < 3000; ++n) model.addBet({kMe, kSmall, kMost}, kMe);
  // This is the lowest 64-bit value; a negative bet must leave the stake on its field at 0.
  model.addBet({kMe, kSix, -kMost - 1}, kMe);
  EXPECT_GT(model.ownStake(), 0);
  EXPECT_EQ(model.ownStakeOn(kSix), 0);
  EXPECT_EQ(addSane(kMost, 1), kMost);
}

}  // namespace
}  // namespace dice
