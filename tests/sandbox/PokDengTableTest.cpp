/*
 * Plays hands between ann, the bots and the house, which has uid 0 and deals until a player takes
 * over from the queue. A hand runs from betting through the players' turns to showing and the
 * result, and the waits step simulated time until the wanted phase appears. Stakes leave the
 * accounts during betting and come back with the winnings, so chip counts must include what is on
 * the table. A derived fixture repeats the play for gold.
 */
#include "sandbox/game/pokdeng/PokDengTable.h"

#include <gmock/gmock.h>

#include "Client.h"
#include "protocol/messages/Banker.h"
#include "support/cards/Cards.h"

namespace sandbox {
namespace {

using namespace protocol;
using namespace protocol::pokdeng;
using Phase = PokDengTable::Phase;
using support::cardBytes;

class PokDengTableTest : public testing::Test {
 protected:
  explicit PokDengTableTest(int gameId = 300) : tid(ann.join(gameId)) {}

  PokDengTable& table() { return dynamic_cast<PokDengTable&>(*sandbox.tables.find(tid)); }
  void waitUntil(const std::function<bool()>& condition) {
    // At most 5000 steps of 0.1 s, or 500 simulated seconds. The assertion runs the condition once
    // more, so one that sends messages must bear being called again. A failure here leaves this
    // helper but does not stop the calling test.
    for (int step = 0; step < 5000 && !condition(); ++step) sandbox.advance(sandbox.timers.now() + 0.1s);
    ASSERT_TRUE(condition());
  }
  void waitFor(Phase phase) {
    waitUntil([&] { return table().phase() == phase; });
  }
  std::int64_t chipsAtTable() {
    std::int64_t total = 0;
    // Adding the open stakes makes the total independent of who has already bet when it is taken.
    for (Player* player : table().everyone()) total += player->account.money + table().stakeOf(player->uid());
    return total;
  }
  // The cards of one deal with ann in the first seat after the house's and two bots, the house last.
  void stackFor(const std::vector<int>& first, const std::vector<int>& second) {
    std::vector<int> deck = first;
    deck.insert(deck.end(), second.begin(), second.end());
    table().stackNextDeal(deck);
  }
  static Outcome outcomeOf(const GameOver& over, int uid) { return *std::ranges::find(over.users, uid, &Outcome::uid); }

  // Members are built in the order declared: ann needs the sandbox, and tid comes from ann joining
  // a table, so this order must be kept.
  Sandbox sandbox{testOptions()};
  Client ann{sandbox, "ann", POKDENG_SOCKET_PROTOCOL()};
  const int tid;
};

TEST_F(PokDengTableTest, HandsConserveChipsWhileTheHouseDealsAndEveryPlayerStakes) {
  const LoginReply login = ann.last<LoginReply>();
  ASSERT_EQ(login.ret, 0);
  EXPECT_EQ(login.leastBet, 100);
  EXPECT_GE(login.seatId, 1);
  // The house is among the others, and the own player is not.
  EXPECT_EQ(std::ranges::count(login.users, 0, &pokdeng::Player::uid), 1);
  EXPECT_EQ(std::ranges::count(login.users, ann.uid, &pokdeng::Player::uid), 0);

  std::set<int> types;
  for (int hand = 0; hand < 60; ++hand) {
    waitFor(Phase::betting);
    ann.forget();
    const std::int64_t before = chipsAtTable();
    std::int64_t houseWon = 0;
    waitUntil([&] {
      // Alternates between drawing and staying from hand to hand, so both choices are covered.
      if (table().isOnTurn(ann.uid)) ann.send(Oper{ann.uid, hand % 2 ? kDraw : kStay});
      return table().phase() == Phase::result;
    });
    const GameOver over = ann.last<GameOver>();
    for (const Outcome& outcome : over.users) {
      if (outcome.uid == 0) houseWon = outcome.chgmoney;
    }
    ASSERT_EQ(over.users.back().uid, 0);
    // The house's winnings lie outside the total. If it wins 200 the players hold 200 less, and
    // adding its change restores the old sum.
    ASSERT_EQ(chipsAtTable() + houseWon, before);
    // Nobody bet on purpose but the bots: ann staked the least.
    ASSERT_EQ(ann.last<BetReply>().bet, 100);
    for (const ShownHand& shown : ann.last<ShowCards>().users) types.insert(shown.cardType);
  }
  EXPECT_GE(types.size(), 6u);
}

TEST_F(PokDengTableTest, StakesOutsideTheLimitsAndMovesOutOfTurnAreRefused) {
  waitFor(Phase::betting);
  const std::int64_t balance = ann.account.money;
  const auto answerTo = [&](std::int64_t bet) {
    ann.send(Bet{ann.uid, bet});
    return ann.last<BetReply>().ret;
  };
  EXPECT_EQ(answerTo(99), PokDengTable::kRefused);
  // The highest stake is a fifth of the balance, rounded down: with 10,004 chips, 2,000 is
  // accepted and 2,001 refused.
  EXPECT_EQ(answerTo(balance / 5 + 1), PokDengTable::kRefused);
  ann.send(Oper{ann.uid, kDraw});
  EXPECT_EQ(ann.last<OperReply>().ret, PokDengTable::kRefused);
  EXPECT_EQ(answerTo(balance / 5), 0);
  EXPECT_EQ(ann.last<BetReply>().usermoney, balance - balance / 5);
  EXPECT_EQ(answerTo(100), PokDengTable::kRefused);  // one stake a hand
  waitUntil([&] { return table().isOnTurn(ann.uid) || table().phase() == Phase::showing; });
  // A pok ends her hand without a turn, so the refused double can be tried only if the turn does
  // come.
  if (table().isOnTurn(ann.uid)) {
    ann.send(Oper{ann.uid, kDouble});
    EXPECT_EQ(ann.last<OperReply>().ret, PokDengTable::kRefused);
  }
}

TEST_F(PokDengTableTest, APlayerWhoComesJustAfterTheOneOnTurnHasGoneIsToldOfNoTurn) {
  // ann's hand is the first of the deal, unless a pok spares her the turn.
  do {
    // When the hand ends without giving ann a turn, another is played, so the loop leaves her on
    // turn and ready to stand up.
    waitFor(Phase::betting);
    ann.send(Bet{ann.uid, 100});
    waitUntil([&] { return table().isOnTurn(ann.uid) || table().phase() == Phase::result; });
  } while (!table().isOnTurn(ann.uid));
  ann.send(StandUp{ann.uid});
  Client bob{sandbox, "bob", POKDENG_SOCKET_PROTOCOL()};
  ASSERT_EQ(bob.join(300), tid);
  const LoginReply login = bob.last<LoginReply>();
  EXPECT_EQ(login.ret, 0);
  EXPECT_EQ(login.operSeatId, kNoSeat);
  waitFor(Phase::result);
}

TEST_F(PokDengTableTest, PaysTheMultipleOfTheWinningHandAndAPokSkipsTheDraw) {
  // ann gets a pok nine of one suit and the house six points of one suit; the deal goes round from the house's seat.
  waitFor(Phase::betting);
  std::vector<int> first, second;
  int bot = 0;
  // The deck holds everyone's first card, then everyone's second, in seat order. Ann gets 4h and
  // 5h, nine points in hearts, and the house 2s and 4s, six in spades. Adding the bot's index
  // keeps the bots' cards distinct.
  for (const Player* each : table().seated()) {
    const bool own = each->uid() == ann.uid;
    first.push_back(own ? cardBytes("4h")[0] : cardBytes("2c")[0] + bot);
    second.push_back(own ? cardBytes("5h")[0] : cardBytes("3d")[0] + bot);
    bot += !own;
  }
  first.push_back(cardBytes("2s")[0]), second.push_back(cardBytes("4s")[0]);
  stackFor(first, second);
  ann.send(Bet{ann.uid, 500});
  const std::int64_t afterStake = ann.account.money;
  ann.forget();
  waitFor(Phase::result);
  EXPECT_TRUE(ann.all<Turn>().empty() || std::ranges::none_of(ann.all<Turn>(), [&](const Turn& turn) {
                return turn.seatId == table().player(ann.uid)->seat;
              }));
  const HandCard dealt = ann.last<HandCard>();
  EXPECT_EQ(dealt.cardType, static_cast<int>(rules::PokDengType::nineFlush));
  EXPECT_EQ(dealt.multiple, 2);
  // The stake was already taken, so it comes back along with twice its amount: 500 + 2 * 500. The
  // change reported below leaves the returned stake out and is 1,000.
  EXPECT_EQ(ann.account.money, afterStake + 500 + 1'000);
  EXPECT_EQ(outcomeOf(ann.last<GameOver>(), ann.uid).chgmoney, 1'000);
}

TEST_F(PokDengTableTest, TheDealerQueueHandsTheSeatOnAndTheHouseComesBack) {
  ann.account.money = 1'000'000;
  waitFor(Phase::betting);
  ann.send(banker::Grab{ann.uid, banker::Grab::kJoin});
  EXPECT_EQ(ann.last<banker::GrabReply>().ret, 0);
  ann.send(banker::GetQueue{ann.uid});
  const auto queue = ann.last<banker::Queue>().users;
  ASSERT_EQ(queue.size(), 2u);
  EXPECT_EQ(queue[0].uid, 0);
  EXPECT_EQ(queue[1].uid, ann.uid);

  // Cleared so that the Changed and Start messages read below belong to her taking the seat.
  ann.forget();
  waitUntil([&] { return table().dealerUid() == ann.uid && table().phase() == Phase::betting; });
  const int seat = table().player(ann.uid)->seat;
  EXPECT_EQ(ann.last<banker::Changed>().uid, ann.uid);
  EXPECT_EQ(ann.last<banker::Changed>().seatId, seat);
  EXPECT_EQ(ann.last<Start>().dSeatId, seat);
  ann.send(Bet{ann.uid, 100});
  EXPECT_EQ(ann.last<BetReply>().ret, PokDengTable::kRefused);  // the dealer does not stake
  // A tip from another player reaches the dealer.
  Client bob{sandbox, "bob", POKDENG_SOCKET_PROTOCOL()};
  // Names the table outright, so bob arrives where ann deals and his tip goes to her.
  bob.send(LoginRoom{bob.uid, 300, tid, "{}"});
  const std::int64_t dealerBefore = ann.account.money;
  bob.send(Tip{bob.uid, 100});
  EXPECT_EQ(bob.last<Tipped>().tips, 100);
  EXPECT_EQ(ann.account.money, dealerBefore + 100);

  // Stepping down counts at the end of the hand: ann stands up and the house sits down again.
  ann.send(banker::Quit{ann.uid});
  EXPECT_EQ(ann.last<banker::QuitReply>().ret, 0);
  // The quit is accepted at once, but she goes on dealing, and answering her turns, until the next
  // hand opens under the house.
  ann.forget();
  waitUntil([&] {
    if (table().isOnTurn(ann.uid)) ann.send(Oper{ann.uid, kStay});
    return table().dealerUid() == 0 && table().phase() == Phase::betting;
  });
  EXPECT_EQ(ann.last<SelfStood>().ret, 0);
  EXPECT_EQ(ann.last<SatDown>().uid, 0);
  EXPECT_EQ(ann.last<banker::Changed>().uid, 0);
  EXPECT_FALSE(table().player(ann.uid)->isSeated());
}

TEST_F(PokDengTableTest, TheQueueRefusesTheShortAndTheDealerCannotStepDownWhoDoesNotDeal) {
  // One chip under the 100,000 a dealer must have; the exact amount is accepted further down.
  ann.account.money = 99'999;
  ann.send(banker::Grab{ann.uid, banker::Grab::kJoin});
  EXPECT_EQ(ann.last<banker::GrabReply>().ret, PokDengTable::kRefused);
  ann.send(banker::Quit{ann.uid});
  EXPECT_EQ(ann.last<banker::QuitReply>().ret, PokDengTable::kRefused);
  ann.account.money = 100'000;
  ann.send(banker::Grab{ann.uid, banker::Grab::kJoin});
  EXPECT_EQ(ann.last<banker::GrabReply>().ret, 0);
  ann.send(banker::Grab{ann.uid, banker::Grab::kLeave});
  EXPECT_EQ(ann.last<banker::GrabReply>().ret, banker::GrabReply::kLeft);
  // The table's queue holds those waiting, so it is empty once ann leaves, while the Queue message
  // in the test above also lists the house in front of her.
  EXPECT_TRUE(table().queue().empty());
}

TEST_F(PokDengTableTest, AChangeOfTableIsAnsweredWithTheNewTable) {
  waitFor(Phase::betting);
  ann.send(StandUp{ann.uid});
  waitFor(Phase::result);
  ann.forget();
  ann.send(ChangeTable{ann.uid});
  const auto changed = ann.last<ChangeTableReply>();
  ASSERT_EQ(changed.ret, 0);
  EXPECT_EQ(ann.last<TableReply>().tid, changed.tid);
  EXPECT_TRUE(ann.all<LoginReply>().empty());
}

class PokDengGoldTableTest : public PokDengTableTest {
 protected:
  // The gold form of game 300 has 10,000 added to its id.
  PokDengGoldTableTest() : PokDengTableTest(10300) {}
};

TEST_F(PokDengGoldTableTest, PlaysForGoldAndLeavesTheChipsAlone) {
  const std::int64_t chips = ann.account.money;
  EXPECT_EQ(ann.last<LoginReply>().money, ann.account.gold);
  for (int hand = 0; hand < 5; ++hand) {
    waitFor(Phase::betting);
    waitFor(Phase::result);
  }
  // Her chips are compared across five whole hands, while the balance told in the result must
  // follow her gold.
  EXPECT_EQ(ann.account.money, chips);
  EXPECT_EQ(outcomeOf(ann.last<GameOver>(), ann.uid).usermoney, ann.account.gold);
  EXPECT_EQ(table().dealerSeat(), 0);
}

}  // namespace
}  // namespace sandbox
