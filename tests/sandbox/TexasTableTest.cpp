/*
 * Tests Texas hold'em from the bottom up: first the value of a hand, then the betting rules on
 * their own, then whole hands played by Ann against five bots. Hand values are also compared with
 * the client's evaluator over random deals. For whole hands a test can fix dealer, cards and moves
 * with arrangeNextHand() before the hand starts, then step the clock until a condition holds.
 * Chips must come out exactly, down to side pots and odd chips.
 */
#include "sandbox/game/texas/TexasTable.h"

#include <gmock/gmock.h>

#include "Client.h"
#include "rules/PokerEvaluator.h"
#include "support/cards/Cards.h"

namespace sandbox {
namespace {

using namespace protocol;
using namespace protocol::betting;
using support::cardBytes;
using testing::ElementsAre;

TEST(HandValue, OrdersHandsByCategoryThenByRanks) {
  // Neighbours are chosen to differ in one respect where ties are decided. The ace counts low in
  // A-2-3-4-5, which therefore ranks below 2-3-4-5-6, and among full houses the three of a kind
  // decides before the pair: threes over twos beat twos over aces.
  const char* rising[] = {"7d 5c 4h 3s 2d", "Ad Kc Qh Js 9d", "2d 2c Ah Ks Qd", "3d 3c 5h 4s 2d", "3d 3c 6h 4s 2d",
                          "Kd Kc Qh Qs Ad", "Ad Ac 2h 2s 3d", "2d 2c 2h 4s 3d", "Ad 2c 3h 4s 5d", "2d 3c 4h 5s 6d",
                          "Td Jc Qh Ks Ad", "2d 3d 4d 5d 7d", "2d 2c 2h As Ad", "3d 3c 3h 2s 2d", "2d 2c 2h 2s 3d",
                          "Ad 2d 3d 4d 5d", "9d Td Jd Qd Kd", "Td Jd Qd Kd Ad"};
  for (std::size_t index = 1; index < std::size(rising); ++index)
    EXPECT_LT(valueOf(cardBytes(rising[index - 1])), valueOf(cardBytes(rising[index]))) << rising[index];
}

TEST(HandValue, AgreesWithTheClientsEvaluatorOnTheTypeAndTheFiveCards) {
  // A fixed seed, so that a failing deal comes up again on the next run.
  base::Random random(7);
  // A short deck, so that the rare types come up too.
  auto deck = cardBytes("2d 3d 4d 5d 6d Td Jd Qd Kd Ad 2c 3c 4c Tc Ac 2h 5h Kh Ah 2s 3s Js As 8s 7h");
  for (int deal = 0; deal < 2'000; ++deal) {
    random.shuffle(deck);
    rules::PokerEvaluator evaluator;
    for (const int card : std::span(deck).first(7)) evaluator.addCard(rules::Card::fromByte(card));
    const rules::PokerHand hand = *evaluator.getPokerHand();
    std::vector<int> five;
    for (const rules::Card& card : hand.cards) five.push_back(card.byte());
    const HandValue best = valueOf(std::span(deck).first(7));
    // The five cards picked by the evaluator must be worth as much as the best five found among
    // all seven. Suits may differ between equal choices, so values are compared and not cards.
    ASSERT_EQ(valueOf(five), best);
    // The evaluator's types are numbered nine above the categories used here.
    ASSERT_EQ(static_cast<int>(hand.type), best.category + 9);
  }
}

TEST(Betting, AShortAllInMustBeCalledButDoesNotReopenTheRaising) {
  Account accounts[3];
  std::int64_t stacks[] = {1'000, 130, 1'000};
  // Betting works on the stacks through these pointers, so the array must outlive it.
  Betting betting({{&accounts[0], &stacks[0], 0}, {&accounts[1], &stacks[1], 1}, {&accounts[2], &stacks[2], 2}}, 20);
  EXPECT_FALSE(betting.play(*betting.at(0), {kRaise, 19}));
  EXPECT_EQ(betting.play(*betting.at(0), {kRaise, 100}), 100);
  // A raise beyond the stack is cut to the 130 chips left, only 30 above the bet of 100.
  EXPECT_EQ(betting.play(*betting.at(1), {kRaise, 5'000}), 130);
  EXPECT_FALSE(betting.play(*betting.at(2), {kCheck}));
  // The short all-in leaves the size of a raise at 100, so the least is 130 + 100 = 230.
  EXPECT_EQ(betting.turnOf(*betting.at(2)).raiseMin, 230);
  EXPECT_EQ(betting.play(*betting.at(2), {kCall}), 130);
  ASSERT_EQ(betting.nextToAct(2), betting.at(0));
  // Seat 0 still has 900 chips, but nobody has made a full raise since its own, so it may only
  // call the missing 30 or fold.
  EXPECT_FALSE(betting.play(*betting.at(0), {kRaise, 500}));
  EXPECT_EQ(betting.play(*betting.at(0), {kCall}), 30);
  // All bets are matched, so nobody is left to act.
  EXPECT_EQ(betting.nextToAct(0), nullptr);
}

class TexasTableTest : public testing::Test {
 protected:
  TexasTableTest() { tid = ann.join(400); }

  // Looked up by the stored id and not through Ann, so it keeps working after she has left.
  TexasTable& table() { return dynamic_cast<TexasTable&>(*sandbox.tables.find(tid)); }
  int ownSeat() { return table().player(ann.uid)->seat; }
  // There is no hand between hands, and Ann may be standing; both are ruled out before the actor
  // is compared.
  bool ownTurn() { return table().hand() && ownSeat() != kNoSeat && table().hand()->actor == ownSeat(); }
  void step() { sandbox.advance(sandbox.timers.now() + 250ms); }
  void waitUntil(const std::function<bool()>& done) {
    // The condition is tested before the first step, so one that already holds costs no time. The
    // limit of 4,000 steps of 250 ms is 1,000 simulated seconds.
    for (int steps = 0; !done(); ++steps, step()) ASSERT_LT(steps, 4'000);
  }
  // The bots, clockwise from Ann's left.
  std::vector<Player*> bots() {
    auto players = table().seated();
    // Ann is turned to the front and then skipped. She must be seated, or the first bot would be
    // dropped in her place.
    std::ranges::rotate(players, std::ranges::find(players, ann.uid, &Player::uid));
    return {players.begin() + 1, players.end()};
  }

  Sandbox sandbox{testOptions()};
  Client ann{sandbox, "ann", TEXAS_SOCKET_PROTOCOL()};
  int tid = 0;
};

TEST_F(TexasTableTest, AllInsMakeSidePotsAndATieSplitsOne) {
  const auto bot = bots();
  ann.account.money = 10'000;
  bot[0]->account.money = 1'001;
  bot[1]->account.money = 4'000;
  bot[2]->account.money = 4'000;
  // With bot 2 as dealer the blinds fall to bots 3 and 4, who fold, and Ann is the first of the
  // others to act.
  table().arrangeNextHand({.dealer = bot[2]->seat,
                           .hole = {{ownSeat(), cardBytes("3c 4d")},
                                    {bot[0]->seat, cardBytes("As Ad")},
                                    {bot[1]->seat, cardBytes("Ks Qd")},
                                    {bot[2]->seat, cardBytes("Kh Qc")}},
                           .board = cardBytes("Kd 9c 7h 2s Jd"),
                           .moves = {{bot[3]->seat, {{kFold}}}, {bot[4]->seat, {{kFold}}}}});
  waitUntil([&] { return ownTurn(); });
  ann.send(Action{ann.uid, kRaise, 10'000});
  waitUntil([&] { return table().handsPlayed() == 1; });

  // The main pot takes 1,001 from four players plus 300 in blinds. Three players put in another
  // 4,000 - 1,001 = 2,999 each, and Ann's 6,000 beyond that is matched by nobody.
  EXPECT_THAT(ann.last<RoundEnd>().pots, ElementsAre(4 * 1'001 + 300, 3 * 2'999, 6'000));
  EXPECT_EQ(bot[0]->account.money, 4'304);
  // Both bots hold kings with a queen, so they share 8,997. The sum is odd, and one of them gets a
  // chip more.
  EXPECT_EQ(bot[1]->account.money + bot[2]->account.money, 8'997);
  EXPECT_EQ(std::abs(bot[1]->account.money - bot[2]->account.money), 1);
  EXPECT_EQ(ann.last<PotsPaid>().pots[2].betSelf, 1);
  EXPECT_EQ(ann.last<texas::End>().curry, 6'000);
}

TEST_F(TexasTableTest, RefusesIllegalMovesAndStandsUpWhoeverKeepsTimingOut) {
  table().arrangeNextHand({.dealer = bots()[2]->seat});
  // Sent before her turn, this is the first of the five refusals counted below; the four moves in
  // the loop give the rest.
  ann.send(Action{ann.uid, kFold});
  waitUntil([&] { return ownTurn(); });
  for (const Move move : {Move{kCheck}, Move{kRaise, 399}, Move{kRaise, -5}, Move{9}})
    ann.send(Action{ann.uid, move.ptype, move.money});
  EXPECT_THAT(
      ann.all<ActionReply>(),
      testing::AllOf(testing::SizeIs(5), testing::Each(testing::Field(&ActionReply::ret, ActionReply::kRefused))));

  // Nothing legal was sent, so her time runs out and she is folded. Letting this happen repeatedly
  // costs her the seat.
  waitUntil([&] { return !ownTurn(); });
  EXPECT_EQ(ann.last<ActionReply>().ptype, kFold);
  waitUntil([&] { return ownSeat() == kNoSeat; });
  EXPECT_EQ(ann.last<StoodUp>().reason, stand_reason::kIdle);
}

TEST_F(TexasTableTest, ChipsAreConservedWhateverThePlayerDoes) {
  base::Random random(3);
  int showdowns = 0;
  for (int hand = 1; hand <= 150; ++hand) {
    waitUntil([&] { return table().hand(); });
    const auto contenders = table().hand()->betting.contenders();
    std::int64_t before = 0, after = 0;
    // Blinds are already bet when the hand is first seen, so they are counted in along with the
    // stack.
    for (const Contender& contender : contenders) before += *contender.stack + contender.total;
    // Moves are drawn at random on each step, illegal ones included, and Ann may stand up in the
    // middle of a hand. The stack pointers taken above are read again when it is over.
    waitUntil([&] {
      if (random.chance(0.003)) ann.send(StandUp{ann.uid});
      if (random.chance(0.05)) ann.send(SitDown{ann.uid});
      if (ownTurn()) ann.send(Action{ann.uid, random.between(kFold, kRaise), random.between64(0, 6'000)});
      return table().handsPlayed() == hand;
    });
    for (const Contender& contender : contenders) {
      ASSERT_GE(*contender.stack, 0);
      after += *contender.stack;
    }
    ASSERT_EQ(after, before) << "hand " << hand;
    showdowns += static_cast<int>(ann.all<texas::Showdown>().size());
    ann.forget();
    // Topped up so that losses do not end her play; done between the two counts, it does not
    // disturb the sums.
    ann.account.money = std::max<std::int64_t>(ann.account.money, 4'000);
  }
  // The bounds make sure that the run held both hands that reached a showdown and hands that ended
  // earlier.
  EXPECT_GT(showdowns, 30);
  EXPECT_LT(showdowns, 140);
}

TEST_F(TexasTableTest, AWinnerWhoLeavesAtTheShowdownIsToldTheirFinalBalance) {
  const std::int64_t before = ann.account.money;
  // Ann's two cards and the board make a royal flush, so she wins as long as she stays in.
  table().arrangeNextHand({.hole = {{ownSeat(), cardBytes("Ad Kd")}}, .board = cardBytes("Qd Jd Td 2c 3h")});
  waitUntil([&] {
    if (ownTurn()) ann.send(Action{ann.uid, kCheck});
    // If the check was refused it is still her turn and she calls; if it was accepted the turn has
    // passed on and nothing is sent.
    if (ownTurn()) ann.send(Action{ann.uid, kCall});
    return table().hand() && table().hand()->street == texas::kEnded;
  });
  // The hand is decided but still on the table, so the balance she is told must already contain
  // her winnings.
  ann.send(ExitRoom{ann.uid});
  sandbox.advance(sandbox.timers.now() + 20s);
  EXPECT_GT(ann.account.money, before);
  EXPECT_EQ(ann.last<ExitReply>().money, ann.account.money);
}

}  // namespace
}  // namespace sandbox
