/*
 * Checks the rules of a dummy round on stacked decks, then whole tables in virtual time. The round
 * tests call DummyRound directly, so refusals and scores follow from hands written out in the
 * test. The table tests share a fixture whose client, ann, has joined a table before the test
 * starts; waitUntil moves the sandbox's clock in small steps, and a condition passed to it may
 * also play ann's turns through move(). Messages pile up in the client until forget() clears them,
 * so a test clears them before the stretch it wants to judge.
 */
#include "sandbox/game/dummy/DummyTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "Client.h"

namespace sandbox {
namespace {

using namespace protocol;
using namespace protocol::dummy;
using Phase = DummyTable::Phase;
using Cards = DummyRound::Cards;
using Step = DummyRound::Step;

constexpr int kAnn = 1, kBob = 2;
constexpr int kK = 13, kA = 14;
// A card is one number, suit times 16 plus value, with diamonds 0, clubs 1, hearts 2 and spades 3.
// H(7) is 39: 39 / 16 gives hearts and 39 % 16 gives 7.
constexpr int D(int value) { return value; }
constexpr int C(int value) { return 16 + value; }
constexpr int H(int value) { return 32 + value; }
constexpr int S(int value) { return 48 + value; }

// A deck that deals these hands to the players in turn order and then turns up `first`.
std::vector<int> deckFor(const std::vector<Cards>& hands, int first) {
  Cards dealt;
  // One card goes to each player per pass. The length is read from the first hand, so all hands
  // must be equally long.
  for (std::size_t card = 0; card < hands.front().size(); ++card)
    for (const Cards& hand : hands) dealt.push_back(hand[card]);
  dealt.push_back(first);
  Cards deck;
  // The cards not dealt lie below in rising order, so the first draw after the deal brings the
  // highest of them.
  for (int suit = 0; suit < 4; ++suit)
    for (int value = 2; value <= kA; ++value)
      if (std::ranges::count(dealt, suit * 16 + value) == 0) deck.push_back(suit * 16 + value);
  // The round takes cards from the back, so the dealt cards are appended in reverse.
  deck.insert(deck.end(), dealt.rbegin(), dealt.rend());
  return deck;
}

// Accepts cards of one value with rising suits, as D(9), C(9), S(9), or of one suit going up by
// one, as H(5), H(6), H(7). S(9), C(9), D(9) fails, because the second suit is lower than the
// first.
bool isArranged(const Cards& meld) {
  for (std::size_t at = 1; at < meld.size(); ++at) {
    const bool set = meld[at] % 16 == meld[0] % 16 && meld[at] / 16 > meld[at - 1] / 16;
    const bool run = meld[at] / 16 == meld[0] / 16 && meld[at] % 16 == meld[at - 1] % 16 + 1;
    if (!set && !run) return false;
  }
  // The loop lets an empty list or a lone card through, so the size has to decide.
  return meld.size() >= 3;
}

TEST(DummyRound, CardsScoreByValueAndTheTwoSpecialsFifty) {
  EXPECT_EQ(DummyRound::pointsOf(C(2)), 50);
  EXPECT_EQ(DummyRound::pointsOf(S(12)), 50);
  EXPECT_EQ(DummyRound::pointsOf(H(kA)), 15);
  EXPECT_EQ(DummyRound::pointsOf(D(10)), 10);
  EXPECT_EQ(DummyRound::pointsOf(S(9)), 5);
}

TEST(DummyRound, MovesFollowTheMeldRulesAndFireTheirFlowers) {
  const Cards ann{H(5), H(6), D(9), C(9), S(9), H(kK), C(4), S(kK), D(6), C(7), S(2)};
  const Cards bob{C(kK), D(kK), D(4), S(5), C(6), H(10), C(10), S(3), D(7), H(2), C(3)};
  // Each pair is a uid and a seat: handOf takes the uid, meldsAt the seat.
  DummyRound round({{kAnn, 0}, {kBob, 1}}, deckFor({ann, bob}, H(7)));
  ASSERT_EQ(round.handOf(kAnn)->cards.size(), 11u);
  ASSERT_EQ(round.pile(), Cards{H(7)});

  EXPECT_FALSE(round.discard(S(kK))) << "a draw or a build comes first";
  EXPECT_FALSE(round.meld({D(9), C(9), S(9)})) << "no meld from the hand before a meld of her own";
  EXPECT_FALSE(round.build({D(9), C(9)}, {H(7)})) << "no meld";
  const auto built = round.build({H(6), H(5)}, {H(7)});
  ASSERT_TRUE(built);
  EXPECT_EQ(built->meld, (Cards{H(5), H(6), H(7)}));
  EXPECT_EQ(built->score, 15);
  // takeFlowers also empties the list, which is why the later call finds just the one flower of
  // Bob's build.
  EXPECT_EQ(round.takeFlowers().front().code, DummyRound::P_FIRSTCARD);
  EXPECT_FALSE(round.meld({S(9), S(9), S(9)})) << "one card named three times";
  EXPECT_EQ(round.meld({S(9), C(9), D(9)}), 15);
  EXPECT_EQ(round.meldsAt(0).back().front().card, D(9));
  EXPECT_FALSE(round.layOff(D(6))) << "6♦ fits no meld";
  ASSERT_TRUE(round.discard(S(kK)));

  // Bob builds with Ann's discard at once: she fed him.
  EXPECT_FALSE(round.layOff(H(10)));
  ASSERT_TRUE(round.build({C(kK), D(kK)}, {S(kK)}));
  const auto flowers = round.takeFlowers();
  ASSERT_EQ(flowers.size(), 1u);
  EXPECT_EQ(flowers[0].uid, kAnn);
  EXPECT_EQ(flowers[0].code, DummyRound::D_DUMMY);
  // 15 for the run, 50 for the first card's flower and 15 for the nines, less 50 for feeding Bob,
  // leave 30.
  EXPECT_EQ(round.handOf(kAnn)->score, 15 + 50 + 15 - 50);
  ASSERT_TRUE(round.discard(H(2)));
  EXPECT_EQ(round.pile(), Cards{H(2)});

  // Ann lays off on Bob's meld after her draw; the set keeps its order with her card last.
  EXPECT_FALSE(round.layOff(H(kK)));
  ASSERT_TRUE(round.draw());
  const auto laid = round.layOff(H(kK));
  ASSERT_TRUE(laid);
  EXPECT_EQ(laid->toUid, kBob);
  EXPECT_EQ(laid->whichSuit, 0);
  EXPECT_EQ(laid->score, 10);
  EXPECT_EQ(round.meldsAt(1).front().back().card, H(kK));
  // The owner is the one who laid the card, not the one whose meld it joined.
  EXPECT_EQ(round.meldsAt(1).front().back().owner, kAnn);
  EXPECT_EQ(round.meldsAt(1).front().front().card, D(kK));
}

TEST(DummyRound, AMeldThatEmptiesTheHandKnocks) {
  const Cards ann{D(9), C(9), D(4), C(4), H(4), D(5), C(5), H(5), D(6), C(6), H(6)};
  const Cards bob{C(kK), D(kK), S(5), S(4), C(7), H(10), C(10), S(3), D(7), H(2), C(3)};
  DummyRound round({{kAnn, 2}, {kBob, 3}}, deckFor({ann, bob}, H(9)));
  EXPECT_FALSE(round.build({D(9), D(9)}, {H(9)})) << "a card named twice";
  ASSERT_TRUE(round.build({D(9), C(9)}, {H(9)}));
  ASSERT_TRUE(round.meld({D(4), C(4), H(4)}));
  ASSERT_TRUE(round.meld({D(5), C(5), H(5)}));
  EXPECT_FALSE(round.knock()) << "three cards left";
  // This takes her last three cards, so the round ends without a call to knock().
  ASSERT_TRUE(round.meld({D(6), C(6), H(6)}));
  ASSERT_TRUE(round.isOver());
  EXPECT_EQ(round.knocker(), kAnn);
  EXPECT_EQ(round.multiple(), 1);

  const auto outcomes = round.finish();
  ASSERT_EQ(outcomes.size(), 2u);
  // Four sets of cards below ten make 4 * 15 = 60, and two flowers of 50 each bring the total to
  // 160.
  EXPECT_EQ(outcomes[0].suitScores, 60);
  EXPECT_EQ(outcomes[0].flowers, (std::vector{+DummyRound::P_FIRSTCARD, +DummyRound::P_SUIT_KNOCK}));
  EXPECT_EQ(outcomes[0].total(), 160);
  // Bob's two kings and two tens count 10 each, his other seven cards 5 each: 40 + 35 = 75, taken
  // off. The D_SCORE flower costs another 50, hence -125.
  EXPECT_EQ(outcomes[1].handScores, -75);
  EXPECT_EQ(outcomes[1].flowers, std::vector{+DummyRound::D_SCORE});
  EXPECT_EQ(outcomes[1].total(), -125);
}

// The card drawn lets the whole hand go out: the once-knock is granted after the draw as well.
TEST(DummyRound, TheOnceKnockIsGrantedAfterTheDrawToo) {
  const Cards ann{D(4), C(4), H(4), D(5), C(5), H(5), D(6), C(6), H(6), S(9), S(10)};
  const Cards bob{S(kA), S(kK), S(12), C(kK), D(kK), D(7), H(10), C(10), S(3), H(2), C(3)};
  // The fours, fives and sixes are complete sets, but the nine and ten of spades need the jack,
  // the highest spade in neither hand and so the next card of the stock.
  DummyRound round({{kAnn, 2}, {kBob, 3}}, deckFor({ann, bob}, H(9)));
  EXPECT_FALSE(round.mayOnceKnock());
  ASSERT_EQ(round.draw(), S(11));
  EXPECT_TRUE(round.mayOnceKnock());
}

TEST(DummyRound, OneWhoLeavesAfterDrawingTheLastCardEndsTheGame) {
  Cards deck;
  for (int suit = 0; suit < 4; ++suit)
    for (int value = 2; value <= kA; ++value) deck.push_back(suit * 16 + value);
  DummyRound round({{kAnn, 0}, {kBob, 1}, {3, 2}}, deck);
  // Nobody melds or builds, so each turn uses up one card of the stock. The loop stops with one
  // left, for the next player to draw before leaving.
  while (round.stockLeft() > 1) {
    ASSERT_TRUE(round.draw());
    ASSERT_TRUE(round.discard(round.onTurn().cards.front()));
  }
  ASSERT_TRUE(round.draw());
  round.forfeit(round.onTurn().uid);
  EXPECT_TRUE(round.isOver());
}

class DummyTableTest : public testing::Test {
 protected:
  explicit DummyTableTest(int gameId = 500) : tid(ann.join(gameId)) {}

  // Looked up by tid at each call; the cast throws if the table belongs to another game.
  DummyTable& table() { return dynamic_cast<DummyTable&>(*sandbox.tables.find(tid)); }
  // Gives up after 40,000 steps of 0.1s, or 4,000 virtual seconds. The condition runs before each
  // step and once more in the assertion, so one that also plays must bear being run again. A
  // failed assertion ends this helper, not the test that called it.
  void waitUntil(const std::function<bool()>& condition) {
    for (int step = 0; step < 40000 && !condition(); ++step) sandbox.advance(sandbox.timers.now() + 0.1s);
    ASSERT_TRUE(condition());
  }
  // Needs a round in which ann was dealt in, as neither pointer is checked.
  const DummyRound::Hand& annsHand() { return *table().round()->handOf(ann.uid); }
  // Goes out at once when she can, builds what the pile offers, else draws; melds, lays off and knocks when she can,
  // else sheds her first card.
  void move() {
    // Sends one message per call and returns, since that message may change the hand and the
    // melds; the next call looks at the round anew.
    const DummyRound& round = *table().round();
    const Cards& hand = annsHand().cards;
    const auto melds = round.table();
    const int seat = annsHand().seat;
    if (round.step() == Step::draw) {
      if (rules::dummy::canOnceKnock(melds, hand)) return ann.send(OnceKnock{ann.uid});
      // canBuildCard proposes a choice and canSelBuidCard tests that same choice against the whole
      // hand and pile. She builds when both agree and draws otherwise.
      if (const auto build = rules::dummy::canBuildCard(round.pile(), hand);
          build && rules::dummy::canSelBuidCard(build->pile, build->hand, hand, round.pile())) {
        return ann.send(BuildCard{ann.uid, build->hand, build->pile});
      }
      return ann.send(GetCard{ann.uid});
    }
    // One card makes no meld by itself, so it goes to the knock before melding or laying off is
    // tried.
    if (hand.size() == 1) return ann.send(Knock{ann.uid});
    // As the client offers it after the draw, to a player without a meld.
    if (!round.hasMeld(ann.uid) && rules::dummy::canOnceKnock(melds, hand)) return ann.send(OnceKnock{ann.uid});
    if (const auto meld = rules::dummy::canSuitCards(melds, hand, seat)) return ann.send(SuitCard{ann.uid, *meld});
    if (const auto layOff = rules::dummy::canSaveCard(melds, hand, seat))
      return ann.send(SaveCard{ann.uid, layOff->card});
    ann.send(FoldCard{ann.uid, hand.front()});
  }
  void playAGame() {
    // Ready has to go out before the deal, because move() relies on ann holding a hand in the
    // round.
    waitUntil([&] { return table().phase() == Phase::countdown; });
    ann.send(Ready{ann.uid});
    waitUntil([&] { return table().phase() == Phase::dealing; });
    waitUntil([&] {
      if (table().isOnTurn(ann.uid)) move();
      return table().phase() == Phase::result;
    });
  }
  std::int64_t moneyOf(const std::vector<int>& uids) {
    std::int64_t total = 0;
    for (const int uid : uids) total += sandbox.accounts.at(uid).money;
    return total;
  }

  // The order of these members matters: ann is built on the sandbox, and tid comes from ann's
  // join.
  Sandbox sandbox{testOptions()};
  Client ann{sandbox, "ann", DUMMY_SOCKET_PROTOCOL()};
  int tid;
};

TEST_F(DummyTableTest, GamesKeepTheMoneyAndEndByKnockAndByTheEmptyStock) {
  bool knocked = false, ranOut = false;
  // The deal decides how a game ends, so games go on until both endings have been seen, 60 at
  // most.
  for (int game = 0; game < 60 && !(knocked && ranOut); ++game) {
    waitUntil([&] { return table().phase() == Phase::countdown; });
    ann.send(Ready{ann.uid});
    waitUntil([&] { return table().phase() == Phase::dealing; });
    std::vector<int> uids;
    for (const auto& hand : table().round()->hands()) uids.push_back(hand.uid);
    ASSERT_EQ(uids.size(), 4u);
    const std::int64_t money = moneyOf(uids);
    // Drops the messages of earlier games, so that the sums below cover this game alone.
    ann.forget();
    waitUntil([&] {
      if (table().isOnTurn(ann.uid)) move();
      return table().phase() == Phase::result;
    });
    EXPECT_EQ(moneyOf(uids), money);

    const auto over = ann.last<GameOver>();
    // The running scores that the broadcasts announce add up to the game's end, knocks carrying their own score and
    // their flowers none.
    std::map<int, int> running;
    for (const Built& built : ann.all<Built>()) running[built.uid] += built.score;
    for (const Melded& melded : ann.all<Melded>()) running[melded.uid] += melded.score;
    for (const LaidOff& laid : ann.all<LaidOff>()) running[laid.uid] += laid.score;
    for (const Knocked& knock : ann.all<Knocked>()) running[knock.uid] += knock.score;
    for (const FlowerCard& flower : ann.all<FlowerCard>()) {
      if (!flower.isKnock()) running[flower.uid] += flower.score;
    }
    std::int64_t change = 0;
    for (const Outcome& user : over.users) {
      change += user.chgMoney;
      EXPECT_EQ(user.totalScores, user.suitScores + user.handScores + user.flowerScores);
      // The broadcasts summed here do not cover the cards left in hand, so handScores stays out. A
      // player without any message gets 0 from the map.
      EXPECT_EQ(running[user.uid], user.suitScores + user.flowerScores) << user.uid;
    }
    EXPECT_EQ(change, 0);
    EXPECT_TRUE(std::ranges::is_sorted(over.users, std::greater{}, &Outcome::totalScores));
    for (const Built& built : ann.all<Built>()) {
      EXPECT_TRUE(isArranged(built.suitCards)) << testing::PrintToString(built.suitCards);
      for (const int card : built.foldCards) EXPECT_EQ(std::ranges::count(built.suitCards, card), 0);
    }
    for (const Melded& melded : ann.all<Melded>()) EXPECT_TRUE(isArranged(melded.suitCards));
    // move() offers only what rules::dummy allows, so a refusal would mean that the table judges
    // differently.
    for (const BuildCardReply& reply : ann.all<BuildCardReply>()) EXPECT_EQ(reply.ret, 0);
    for (const OnceKnockReply& reply : ann.all<OnceKnockReply>()) EXPECT_EQ(reply.ret, 0);
    for (const SatDown& down : ann.all<SatDown>()) EXPECT_NE(down.uid, ann.uid);
    // Each game brings one Knocked, even if nobody knocks: uid 0 then stands for the empty stock
    // and has no seat.
    const auto knocks = ann.all<Knocked>();
    ASSERT_EQ(knocks.size(), 1u);
    (knocks[0].uid == 0 ? ranOut : knocked) = true;
    if (knocks[0].uid == 0) {
      EXPECT_EQ(knocks[0].seatId, kNoSeat);
    }
  }
  EXPECT_TRUE(knocked);
  EXPECT_TRUE(ranOut);
}

TEST_F(DummyTableTest, TheSnapshotListsTheOwnPlayerAndTheGameAsItStands) {
  auto login = ann.last<LoginReply>();
  ASSERT_EQ(login.ret, 0);
  EXPECT_EQ(std::ranges::count(login.users, ann.uid, &protocol::dummy::Player::uid), 1);
  ann.send(Ready{ann.uid});
  // With more than two cards the whole pile can be told from its top card, and the operTime check
  // below needs a turn that is not ann's.
  waitUntil([&] {
    return table().phase() == Phase::turn && table().round()->pile().size() > 2 && !table().isOnTurn(ann.uid);
  });
  ann.send(LoginRoom{ann.uid, 500, tid, "{}"});
  login = ann.last<LoginReply>();
  const DummyRound& round = *table().round();
  EXPECT_EQ(login.tState, kPlaying);
  EXPECT_EQ(login.foldCards, round.pile());
  EXPECT_EQ(login.mCards, annsHand().cards);
  EXPECT_EQ(login.cardsNum, round.stockLeft());
  EXPECT_EQ(login.operId, round.onTurn().seat);
  EXPECT_EQ(login.playUsers.size(), round.hands().size());
  // A bot's turn reads as a whole one, as its turn's start told it, not as the moment before the bot moves.
  EXPECT_EQ(login.operTime, 20);
}

// Between games a player is told the seconds to the next deal, whenever she comes: to an idle table, while a game
// ends, during its result and during the count-down; and so is everyone in the game over.
TEST_F(DummyTableTest, BetweenGamesAPlayerIsToldTheSecondsToTheNextGame) {
  // Seconds are told as whole numbers, up to 0.5 off, and waitUntil notices the deal up to one
  // step of 0.1 late.
  constexpr double kStepAndRounding = 0.6;
  // Measures from the moment of the call and leaves the clock at the deal, so the next check works
  // on the pause after the following game.
  const auto expectTheDealIn = [&](int told, const char* when) {
    const base::Seconds from = sandbox.timers.now();
    waitUntil([&] { return table().phase() == Phase::dealing; });
    EXPECT_NEAR(told, (sandbox.timers.now() - from).count(), kStepAndRounding) << when;
  };
  const auto remainTimeOnLogin = [&] {
    ann.send(LoginRoom{ann.uid, 500, tid, "{}"});
    // A reply without remainTime becomes -1, which no wait of zero or more can match within 0.6.
    return ann.last<LoginReply>().remainTime.value_or(-1);
  };
  ASSERT_EQ(table().phase(), Phase::idle);
  expectTheDealIn(ann.last<LoginReply>().remainTime.value_or(-1), "arriving");

  waitUntil([&] { return table().phase() == Phase::result; });
  expectTheDealIn(ann.last<GameOver>().nextGameTime, "the game over");

  waitUntil([&] { return table().phase() == Phase::ending; });
  expectTheDealIn(remainTimeOnLogin(), "while the game ends");

  waitUntil([&] { return table().phase() == Phase::result; });
  // advance takes a point in time, not a span, hence now plus 3s.
  sandbox.advance(sandbox.timers.now() + 3s);
  expectTheDealIn(remainTimeOnLogin(), "during the result");

  waitUntil([&] { return table().phase() == Phase::countdown; });
  sandbox.advance(sandbox.timers.now() + 2s);
  expectTheDealIn(remainTimeOnLogin(), "during the count-down");
}

// Everyone at the table was told when the next game comes; a later arrival must not move it.
TEST_F(DummyTableTest, ALoginDuringTheArrivalPauseLeavesTheNextGameWhereItWas) {
  constexpr double kStepAndRounding = 0.6;
  ASSERT_EQ(table().phase(), Phase::idle);
  const int told = ann.last<LoginReply>().remainTime.value_or(-1);
  const base::Seconds arrived = sandbox.timers.now();
  sandbox.advance(arrived + 2s);
  ann.send(LoginRoom{ann.uid, 500, tid, "{}"});
  // Two seconds after the arrival two fewer must be left, while the deal below still comes when
  // first announced.
  EXPECT_NEAR(ann.last<LoginReply>().remainTime.value_or(-1), told - 2, kStepAndRounding);
  waitUntil([&] { return table().phase() == Phase::dealing; });
  EXPECT_NEAR(told, (sandbox.timers.now() - arrived).count(), kStepAndRounding);
}

TEST_F(DummyTableTest, ATimeOutPlaysForThePlayerUntilSheTakesOver) {
  ann.send(Ready{ann.uid});
  waitUntil([&] { return table().isOnTurn(ann.uid); });
  // The first AutoPlay found afterwards then belongs to the turn that is running out now.
  ann.forget();
  waitUntil([&] { return !table().isOnTurn(ann.uid); });
  ASSERT_FALSE(ann.all<AutoPlay>().empty());
  EXPECT_EQ(ann.all<AutoPlay>().front().isAuto, 1);
  ann.send(CancelAutoPlay{ann.uid});
  EXPECT_EQ(ann.last<AutoPlay>().isAuto, 0);
}

// Back during her own turn, a player is told what is left of it, and auto play takes the turn when that has run out.
TEST_F(DummyTableTest, APlayerBackOnHerTurnIsToldWhatIsLeftOfIt) {
  constexpr double kStepAndRounding = 0.6;
  ann.send(Ready{ann.uid});
  waitUntil([&] { return table().isOnTurn(ann.uid); });
  // Five of the turn's 20 seconds pass, so she should be told about 15; being told 20 would mean
  // the turn had started over.
  sandbox.advance(sandbox.timers.now() + 5s);
  ann.send(LoginRoom{ann.uid, 500, tid, "{}"});
  const int left = ann.last<LoginReply>().operTime;
  const base::Seconds back = sandbox.timers.now();
  waitUntil([&] { return table().isOnAutoPlay(ann.uid); });
  EXPECT_NEAR(left, (sandbox.timers.now() - back).count(), kStepAndRounding);
  EXPECT_LT(left, 20);
}

TEST_F(DummyTableTest, APersonWhoNeverReadiesSitsOutAndIsStoodUp) {
  waitUntil([&] { return !table().player(ann.uid)->isSeated(); });
  const auto starts = ann.all<GameStart>();
  // She is left out of two games before she loses her seat, and a GameStart without cards tells
  // her so.
  ASSERT_EQ(starts.size(), 2u);
  for (const GameStart& start : starts) EXPECT_TRUE(start.mCards.empty());
  EXPECT_EQ(ann.last<SelfStood>().reason, stand_reason::kIdle);
}

TEST_F(DummyTableTest, APlayerAwayIsPlayedForAndFindsHerSeatAndAutoPlayOnReturn) {
  ann.send(Ready{ann.uid});
  waitUntil([&] { return table().isOnTurn(ann.uid); });
  ann.disconnect();
  // Her turn has to end without her first, so that auto play is on when she returns.
  waitUntil([&] { return table().phase() == Phase::turn && !table().isOnTurn(ann.uid); });
  ann.reconnect();
  ann.forget();
  ASSERT_EQ(ann.join(500), tid);
  const auto reply = ann.last<LoginReply>();
  ASSERT_EQ(reply.tState, kPlaying);
  EXPECT_EQ(reply.isAuto, 1);
  EXPECT_EQ(reply.mCards, annsHand().cards);
  ann.send(CancelAutoPlay{ann.uid});
  EXPECT_EQ(ann.last<AutoPlay>().isAuto, 0);
}

// The same fixture at a table played for gold, where the money fields in the messages carry gold
// instead of chips.
class DummyGoldTableTest : public DummyTableTest {
 protected:
  DummyGoldTableTest() : DummyTableTest(10500) {}
};

TEST_F(DummyGoldTableTest, PlaysForGoldAndLeavesTheChipsAlone) {
  const std::int64_t chips = ann.account.money;
  const auto& users = ann.last<LoginReply>().users;
  const auto own = std::ranges::find(users, ann.uid, &protocol::dummy::Player::uid);
  ASSERT_NE(own, users.end());
  EXPECT_EQ(own->money, ann.account.gold);
  for (int game = 0; game < 3; ++game) playAGame();
  EXPECT_EQ(ann.account.money, chips);
  const auto over = ann.last<GameOver>();
  const auto outcome = std::ranges::find(over.users, ann.uid, &Outcome::uid);
  ASSERT_NE(outcome, over.users.end());
  EXPECT_EQ(outcome->money, ann.account.gold);
}

}  // namespace
}  // namespace sandbox
