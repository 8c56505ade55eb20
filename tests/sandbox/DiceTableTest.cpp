/*
 * Plays whole rounds at the sandbox's dice tables through real clients and checks bets, payouts,
 * pauses, restored logins and bots. The fixture owns a sandbox and the guest ann; join() seats
 * her, and the tests move the sandbox clock until the table reaches the state they need. A round
 * goes through shaking, betting and waiting. Most tests call forget() before an action, so that
 * last() and all() see only what followed it.
 */
#include "sandbox/game/dice/DiceTable.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "Client.h"

namespace sandbox {
namespace {

using namespace protocol;
using namespace protocol::dice;
using State = DiceTable::State;
using rules::dice::Roll;

class DiceTableTest : public testing::Test {
 protected:
  // Intervals are measured in steps of 0.1 s, and their rounded sum can fall just short of the
  // exact pause; half a step absorbs that.
  static constexpr base::Seconds kHalfAStep = 0.05s;  // of waitUntil's steps, which add up inexactly

  // The cast to a reference throws if the table is of another kind, so a wrong game number cannot
  // go unnoticed.
  DiceTable& table(int tid) { return dynamic_cast<DiceTable&>(*sandbox.tables.find(tid)); }
  void waitUntil(const std::function<bool()>& condition) {
    // The limit of 5,000 steps, about 500 s of sandbox time, turns a state that never comes into a
    // failure instead of an endless loop.
    for (int step = 0; step < 5000 && !condition(); ++step) sandbox.advance(sandbox.timers.now() + 0.1s);
    ASSERT_TRUE(condition());
  }
  // Returns at once if the table is already in that state. To reach the same state in the next
  // round, wait for another state in between.
  void waitFor(int tid, State state) {
    waitUntil([&] { return table(tid).state() == state; });
  }
  int betReply(Client& client, int type, int param, std::int64_t money) {
    // Old replies are dropped first, so the code returned belongs to this bet.
    client.forget();
    client.send(Bet{client.uid, type, param, money});
    return client.last<BetReply>().ret;
  }

  // The sandbox is declared before ann because she keeps references into it; it is built first and
  // destroyed last.
  Sandbox sandbox{testOptions()};
  Client ann{sandbox, "ann"};
};

TEST_F(DiceTableTest, RoundsShakeThenTakeBetsThenPayWhatTheRollWins) {
  const int tid = ann.join(600);
  ann.account.money = 1'000'000;
  for (const Roll roll : {Roll{1, 2, 3}, Roll{5, 5, 1}, Roll{6, 6, 6}}) {
    waitFor(tid, State::betting);
    // Fixes the roll of this round, so the payouts can be worked out beforehand.
    table(tid).loadDice(roll);
    const std::int64_t before = ann.account.money;
    ASSERT_EQ(betReply(ann, 14, 1, 500), 0);  // small
    ASSERT_EQ(betReply(ann, 15, 5, 200), 0);  // a five
    ASSERT_EQ(betReply(ann, 15, 5, 100), 0);
    // Stakes leave the balance as they are placed: 500 + 200 + 100 = 800.
    EXPECT_EQ(ann.last<BetReply>().allmoney, before - 800);
    ann.forget();
    waitFor(tid, State::waiting);
    const auto end = ann.last<GameEnd>();
    EXPECT_EQ((Roll{end.p1, end.p2, end.p3}), roll);
    const auto own = std::ranges::find(end.user, ann.uid, &Outcome::uid);
    ASSERT_NE(own, end.user.end());
    // The two bets on a five are settled as one of 300, next to the 500 on small.
    ASSERT_EQ(own->betInfo.size(), 2u);  // by area
    std::int64_t returned = 0;
    for (const SettledBet& bet : own->betInfo) {
      EXPECT_EQ(bet.win, rules::dice::payout(rules::dice::Variant::HiLo, {bet.type, bet.point}, bet.chip, roll));
      returned += bet.win;
    }
    // Since the stakes are already gone, the payouts are simply added to what was left.
    EXPECT_EQ(own->allmoney, before - 800 + returned);
    EXPECT_EQ(ann.account.money, own->allmoney);
  }
  EXPECT_EQ(table(tid).history().size(), 3u);
}

TEST_F(DiceTableTest, PausesLongEnoughForTheCupAndTheSettlement) {
  const int tid = ann.join(600);
  waitFor(tid, State::shaking);
  const auto started = sandbox.timers.now();
  waitFor(tid, State::betting);
  EXPECT_GE(sandbox.timers.now() - started + kHalfAStep, 4.4s);
  waitFor(tid, State::waiting);
  const auto ended = sandbox.timers.now();
  waitFor(tid, State::shaking);
  EXPECT_GE(sandbox.timers.now() - ended + kHalfAStep, 15s);

  Client bob{sandbox, "bob"};
  const int crabs = bob.join(200);
  waitFor(crabs, State::betting);
  waitFor(crabs, State::waiting);
  const auto crabsEnded = sandbox.timers.now();
  waitFor(crabs, State::shaking);
  EXPECT_GE(sandbox.timers.now() - crabsEnded + kHalfAStep, 12s);
  // The crab game's pause must also stay below the 15 s required of the other game, so the two
  // cannot share one value.
  EXPECT_LT(sandbox.timers.now() - crabsEnded, 15s);
}

TEST_F(DiceTableTest, RefusesBetsOutOfTimeOnNoAreaBeyondTheBalanceOrTheLimit) {
  const int tid = ann.join(600);
  ann.account.money = 1'000'000;
  waitFor(tid, State::shaking);
  EXPECT_EQ(betReply(ann, 14, 1, 100), DiceTable::kNotNow);
  waitFor(tid, State::betting);
  EXPECT_EQ(betReply(ann, 16, 8, 100), DiceTable::kNoSuchBet);
  EXPECT_EQ(betReply(ann, 1, 0, 100), DiceTable::kNoSuchBet);  // a fish-prawn-crab area
  // A stake of zero is refused with the same code as an unknown area.
  EXPECT_EQ(betReply(ann, 14, 1, 0), DiceTable::kNoSuchBet);
  EXPECT_EQ(betReply(ann, 14, 1, 2'000'000), DiceTable::kTooPoor);
  // The full limit is accepted in a single bet. The next 100 is refused although it is on another
  // area, so the limit counts a player's stakes together.
  EXPECT_EQ(betReply(ann, 14, 1, table(tid).betLimit()), 0);
  EXPECT_EQ(betReply(ann, 14, 2, 100), DiceTable::kOverLimit);
  // Only the accepted bet was charged; the refused ones cost nothing.
  EXPECT_EQ(ann.account.money, 1'000'000 - table(tid).betLimit());
}

TEST_F(DiceTableTest, TheBettorHearsTheReplyAndTheOthersTheBet) {
  Client bob{sandbox, "bob"};
  const int tid = ann.join(600);
  // bob logs in to ann's table by its id, because asking for a table of his own might seat him
  // elsewhere.
  bob.send(LoginRoom{bob.uid, 600, tid, "{}"});
  waitFor(tid, State::betting);
  bob.forget();
  ASSERT_EQ(betReply(ann, 15, 3, 200), 0);
  // ann may hear bets from other players, but not her own.
  EXPECT_TRUE(ann.all<OtherBet>().empty() || ann.last<OtherBet>().uid != ann.uid);
  const auto heard = bob.all<OtherBet>();
  ASSERT_FALSE(heard.empty());
  // The clock has not moved since bob's forget(), so the latest bet he heard is ann's.
  EXPECT_EQ(heard.back().uid, ann.uid);
  EXPECT_EQ(heard.back().money, 200);
  EXPECT_EQ(heard.back().allmoney, ann.account.money);
  EXPECT_TRUE(bob.all<BetReply>().empty());
}

TEST_F(DiceTableTest, ARepeatAnswersEachBetAgainThenItself) {
  const int tid = ann.join(600);
  ann.account.money = 1'000'000;
  waitFor(tid, State::betting);
  ann.send(Rebet{ann.uid});
  EXPECT_EQ(ann.last<RebetReply>().ret, DiceTable::kNotNow);  // nothing to repeat yet
  ASSERT_EQ(betReply(ann, 14, 2, 100), 0);
  ASSERT_EQ(betReply(ann, 14, 2, 400), 0);  // a doubled chip
  ASSERT_EQ(betReply(ann, 12, 0, 200), 0);
  // The table is still in the betting state, so waiting for betting alone would stay in this
  // round; passing through waiting first leads to the next one.
  waitFor(tid, State::waiting);
  waitFor(tid, State::betting);
  ann.forget();
  ann.send(Rebet{ann.uid});
  const auto replies = ann.all<BetReply>();
  // The three bets are replayed singly and in order, 100, 400 and 200, so the reply at index 1
  // carries 400.
  ASSERT_EQ(replies.size(), 3u);
  EXPECT_EQ(replies[1].money, 400);
  EXPECT_EQ(ann.last<RebetReply>().ret, 0);
  // Stakes are kept by area: 100 and 400 merge into one entry of 500, and the 200 is the other.
  EXPECT_EQ(table(tid).stakesOf(ann.uid).size(), 2u);
  ann.send(Rebet{ann.uid});
  EXPECT_EQ(ann.last<RebetReply>().ret, DiceTable::kNotNow);  // once a round
}

TEST_F(DiceTableTest, ALoginRestoresTheRunningRoundAndTheHistory) {
  const int tid = ann.join(600);
  ann.account.money = 1'000'000;
  waitFor(tid, State::betting);
  ASSERT_EQ(betReply(ann, 15, 6, 300), 0);
  ann.forget();
  // A second login to the same table while the round runs; the reply must bring back the seat and
  // the 300 already staked.
  ann.send(LoginRoom{ann.uid, 600, tid, "{}"});
  const auto reply = ann.last<LoginReply>();
  EXPECT_EQ(reply.state, static_cast<int>(State::betting));
  EXPECT_GT(reply.time, 0);
  const auto own = std::ranges::find(reply.users, ann.uid, &dice::Player::uid);
  ASSERT_NE(own, reply.users.end());
  EXPECT_GE(own->seatId, 0);
  ASSERT_EQ(own->betinfo.size(), 1u);
  EXPECT_EQ(own->betinfo[0].money, 300);
  waitFor(tid, State::waiting);
  ann.forget();
  ann.send(LoginRoom{ann.uid, 600, tid, "{}"});
  // One round has ended since the table was joined, so the history holds one roll.
  EXPECT_EQ(ann.last<LoginReply>().points.size(), 1u);
  EXPECT_TRUE(ann.last<LoginReply>().lastwinmoney.has_value());
}

TEST_F(DiceTableTest, AWatcherIsNotSeatedAndMayStillBet) {
  ann.send(GetTable{ann.uid, 200, 1});
  const int tid = ann.last<TableReply>().tid;
  ann.send(LoginRoom{ann.uid, 200, tid, R"({"watch":1})"});
  const auto reply = ann.last<LoginReply>();
  // A watcher is still listed among the users, only without a seat.
  EXPECT_EQ(std::ranges::find(reply.users, ann.uid, &dice::Player::uid)->seatId, kNoSeat);
  waitFor(tid, State::betting);
  EXPECT_EQ(betReply(ann, 3, 0, table(tid).level().chips.front()), 0);
}

TEST_F(DiceTableTest, AGoldTableMovesGoldAndLeavesChipsAlone) {
  ann.account.gold = 100'000;
  const std::int64_t chips = ann.account.money;
  const int tid = ann.join(10600);
  waitFor(tid, State::betting);
  const std::int64_t chip = table(tid).level().chips.front();
  ASSERT_EQ(betReply(ann, 14, 1, chip), 0);
  EXPECT_EQ(ann.account.gold, 100'000 - chip);
  ann.forget();
  waitFor(tid, State::waiting);
  const auto end = ann.last<GameEnd>();
  const auto own = std::ranges::find(end.user, ann.uid, &Outcome::uid);
  ASSERT_NE(own, end.user.end());
  // At a gold table allmoney reports the gold balance, not the chips.
  EXPECT_EQ(own->allmoney, 100'000 - chip + own->betInfo.at(0).win);
  EXPECT_EQ(ann.account.gold, own->allmoney);
  EXPECT_EQ(ann.account.money, chips);
}

TEST_F(DiceTableTest, APlayerWhoCanNoLongerCoverTheEntryStandsUpBeforeTheNextShake) {
  const int tid = ann.join(600);
  waitFor(tid, State::betting);
  // One below the entry amount is the largest balance that no longer suffices. It is set during
  // betting, so the check before the next shake finds it.
  ann.account.money = table(tid).level().least_take - 1;
  ann.forget();
  waitFor(tid, State::shaking);
  EXPECT_EQ(ann.last<SelfStood>().reason, stand_reason::kOutOfMoney);
  EXPECT_FALSE(table(tid).player(ann.uid)->isSeated());
}

TEST_F(DiceTableTest, BotsBetEnoughToFillTheTableWithChips) {
  const int tid = ann.join(600);
  waitFor(tid, State::betting);
  ann.forget();
  std::int64_t mostStaked = 0;
  waitUntil([&] {
    // The condition is evaluated at every step, so it also records the highest total staked during
    // the round.
    mostStaked = std::max(mostStaked, table(tid).stakedOnTable());
    return table(tid).state() == State::waiting;
  });
  EXPECT_GT(ann.all<OtherBet>().size(), 100u);
  EXPECT_GT(mostStaked, 0);
}

}  // namespace
}  // namespace sandbox
