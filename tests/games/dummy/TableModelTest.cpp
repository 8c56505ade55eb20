/*
 * Feeds the table model the server's messages and the player's taps, and checks the state that
 * follows. Most tests restore a login reply first, because hand, pile, melds, scores and turn all
 * start from it; broadcasts then move cards and change scores, while taps build a selection from
 * which a request is made. The replies come from two helpers, one for a table between games and
 * one for a running game, and tests adjust them before restoring.
 */
#include "games/dummy/TableModel.h"

#include <gtest/gtest.h>

namespace dummy {
namespace {

using namespace protocol::dummy;
using Choosing = TableModel::Choosing;

constexpr int kOwn = 7, kBob = 8, kCat = 9;
constexpr int kK = 13;
// A card is 16 times its suit plus its value, with the suits in the order diamonds, clubs, hearts,
// spades. The five of hearts is 32 + 5 = 37, and a diamond is its bare value.
constexpr int D(int value) { return value; }
constexpr int C(int value) { return 16 + value; }
constexpr int H(int value) { return 32 + value; }
constexpr int S(int value) { return 48 + value; }

LoginReply between(std::vector<Player> users) {
  return {.tState = 0, .bet = 100, .users = std::move(users), .remainTime = 5};
}

// Own at seat 1, Bob at seat 2 with the run 5♥ 6♥ 7♥, in the own discard phase.
LoginReply playing() {
  // operId is a seat, not a uid: the 1 is the own seat, which makes it the own turn. The hand is
  // listed out of order so that sorting shows, while the order of foldCards is that of the pile.
  LoginReply reply{.tState = kPlaying,
                   .bet = 100,
                   .users = {{.uid = kOwn, .seatId = 1, .uState = 1}, {.uid = kBob, .seatId = 2, .uState = 1}},
                   .operId = 1,
                   .operType = OPER2,
                   .operTime = 12,
                   .firstCard = S(kK),
                   .cardsNum = 20,
                   .foldCards = {C(9), D(4), C(4)},
                   .mCards = {S(4), H(8), D(kK), C(2)}};
  // After the uid come the card count, the score and the melds. Every meld card names the player
  // who laid it, which decides whether it is flagged after a restore.
  reply.playUsers = {{kOwn, 4, 0, {}}, {kBob, 6, 65, {{{{H(5), kBob}, {H(6), kBob}, {H(7), kBob}}}}}};
  return reply;
}

TEST(DummyTableModel, EveryLoginReplyStartsTheTableAfresh) {
  TableModel model;
  model.restore(playing(), kOwn);
  EXPECT_EQ(model.ownSeat(), 1);
  EXPECT_FALSE(model.mayTapEmptySeat());

  // The next table does not list the own player: no seat is kept from the last one.
  model.restore(between({{.uid = kBob, .seatId = 0}}), kOwn);
  EXPECT_EQ(model.ownSeat(), protocol::kNoSeat);
  // Without a seat the player may take an empty one; seated at the first table, they could not.
  EXPECT_TRUE(model.mayTapEmptySeat());
  EXPECT_TRUE(model.hand().empty());
  EXPECT_TRUE(model.meldsAt(2).empty());

  // Listed without a seat, the own player may still take one.
  model.restore(between({{.uid = kOwn, .seatId = protocol::kNoSeat}, {.uid = kBob, .seatId = 0}}), kOwn);
  EXPECT_TRUE(model.mayTapEmptySeat());
}

TEST(DummyTableModel, ALoginIntoARunningGameRestoresItAsItStands) {
  TableModel model;
  LoginReply reply = playing();
  // The own player's 4♥ is added to Bob's run, so that one meld holds cards laid by two players.
  reply.playUsers[1].cardSets[0].cardSet.push_back({H(4), kOwn});
  model.restore(reply, kOwn);
  EXPECT_TRUE(model.isPlaying());
  // The hand is sorted by value across the suits: 2, 4, 8, king.
  EXPECT_EQ(model.hand(), (Cards{C(2), S(4), H(8), D(kK)}));
  EXPECT_EQ(model.pile(), (Cards{C(9), D(4), C(4)}));
  EXPECT_EQ(model.player(kBob)->score, 65);
  // Restored, only the cards that another player put on a meld carry a flag.
  EXPECT_EQ(model.flagSeatOf(H(6)), std::nullopt);
  EXPECT_EQ(model.flagSeatOf(H(4)), 1);
  EXPECT_EQ(model.viewOf(1), 2);
  EXPECT_EQ(model.viewOf(2), 3);
  EXPECT_TRUE(model.isOwnTurn(OPER2));
}

TEST(DummyTableModel, AGameStartClearsTheLastGame) {
  TableModel model;
  model.restore(playing(), kOwn);
  model.ready(kOwn);
  model.start({.firstCard = H(2), .remainCardNum = 23, .mCards = {S(9), D(3), H(kK)}});
  EXPECT_EQ(model.hand(), (Cards{D(3), S(9), H(kK)}));
  // The first card alone makes up the new pile; the three cards of the last game are gone.
  EXPECT_EQ(model.pile(), Cards{H(2)});
  EXPECT_TRUE(model.meldsAt(2).empty());
  EXPECT_EQ(model.player(kBob)->score, 0);
  EXPECT_EQ(model.firstCard(), H(2));
  // A start names nobody to move, so the turn from the last game must not linger.
  EXPECT_EQ(model.turnSeat(), protocol::kNoSeat);
}

// Everyone at the table plays, ready or not; the counts come from the own hand, and a watcher sees none.
TEST(DummyTableModel, AGameStartPutsEveryoneInPlayAndCountsOnlyFromTheOwnHand) {
  TableModel model;
  model.restore(between({{.uid = kOwn, .seatId = 0}, {.uid = kBob, .seatId = 1}, {.uid = kCat, .seatId = 2}}), kOwn);
  model.ready(kBob);
  model.start({.firstCard = H(2), .remainCardNum = 23, .mCards = {S(9), D(3), H(kK)}});
  for (const int uid : {kOwn, kBob, kCat}) {
    EXPECT_EQ(model.player(uid)->uState, TableModel::USER_PLAY) << uid;
    // The start message has no counts for the others: the own hand has three cards, so each player
    // is taken to hold three.
    EXPECT_EQ(model.player(uid)->cardNum, 3) << uid;
  }
  model.gameOver();
  // A start without mCards is what a watcher gets, so there is no hand to count from and the
  // counts must fall to 0.
  model.start({.firstCard = H(2), .remainCardNum = 23});
  EXPECT_EQ(model.player(kBob)->uState, TableModel::USER_PLAY);
  EXPECT_EQ(model.player(kBob)->cardNum, 0);
}

TEST(DummyTableModel, ScoresChangeOnlyWhileAGameRuns) {
  TableModel model;
  model.restore(playing(), kOwn);
  model.flower({.uid = kBob, .seatId = 2, .flowerType = 65, .score = 50});
  // 65 from the login plus 50 for the flower.
  EXPECT_EQ(model.player(kBob)->score, 115);
  model.gameOver();
  EXPECT_EQ(model.player(kBob)->score, 0);
  // Both messages carry points, -50 and then 5, and would move the score off 0 if they were taken
  // after the game is over.
  model.flower({.uid = kBob, .seatId = 2, .flowerType = 81, .score = -50});
  model.laidOff({.uid = kBob, .seatId = 2, .card = H(8), .toUid = kBob, .toSeatId = 2, .whichSuit = 0, .score = 5});
  EXPECT_EQ(model.player(kBob)->score, 0);
}

// A knock's flower only names the kind of knock for the banner; the knock broadcast brings its score.
TEST(DummyTableModel, AKnockScoresOnceAndAFlowerOfNoSeatNotAtAll) {
  TableModel model;
  model.restore(playing(), kOwn);
  model.flower({.uid = kBob, .seatId = 2, .flowerType = 68, .score = 50});
  model.flower({.uid = kBob, .seatId = 2, .flowerType = 71, .score = 50});
  // Type 65 did score for a seated player above, so here it is the missing seat that stops it.
  // Seat 4 in the next message lies past the last seat, 3.
  model.flower({.uid = kBob, .seatId = protocol::kNoSeat, .flowerType = 65, .score = 50});
  model.flower({.uid = kBob, .seatId = 4, .flowerType = 81, .score = -50});
  EXPECT_EQ(model.player(kBob)->score, 65);
  model.knocked({.uid = kBob, .seatId = 2, .score = 50});
  // 65 + 50: had the two knock flowers counted as well, this would be 215.
  EXPECT_EQ(model.player(kBob)->score, 115);
}

TEST(DummyTableModel, ASitDownOfAKnownPlayerMovesTheirOneRecord) {
  TableModel model;
  model.restore(between({{.uid = kOwn, .seatId = 0}, {.uid = kBob, .seatId = 1}}), kOwn);
  model.sat(kBob, 3, TableModel::USER_SEAT);
  // Had sitting down added a record instead of moving Bob's, there would be three, and a lookup by
  // uid could meet the old seat.
  ASSERT_EQ(model.players().size(), 2u);
  EXPECT_EQ(model.player(kBob)->seat, 3);
  EXPECT_EQ(model.playerAt(1), nullptr);
  model.stood(kOwn);
  EXPECT_EQ(model.ownSeat(), protocol::kNoSeat);
}

TEST(DummyTableModel, ABuildSendsExactlyTheCardsTapped) {
  TableModel model;
  LoginReply reply = playing();
  // Building belongs to OPER1; the helper's reply is in the later discard phase.
  reply.operType = OPER1;
  reply.mCards = {S(4), H(4), D(kK), C(2), S(5)};
  model.restore(reply, kOwn);
  model.tapPile(C(4));
  EXPECT_TRUE(model.chosenPile().empty()) << "the pile takes taps only while choosing a build";

  // Choosing a build preselects the cards that can form one: both fours of the hand and both of
  // the pile.
  model.choose(Choosing::build);
  EXPECT_EQ(model.chosenHand(), (Cards{H(4), S(4)}));
  EXPECT_EQ(model.chosenPile(), (Cards{D(4), C(4)}));
  ASSERT_TRUE(model.buildRequest());

  // The player keeps one pile four: three fours are still a meld, and 4♦ then comes into the hand.
  model.tapPile(D(4));
  model.tapHand(H(4));
  // The first tap drops 4♥ and the second adds it again at the end, which is why the request lists
  // 4♠ before it: requests keep the order of the taps.
  model.tapHand(H(4));
  const auto request = model.buildRequest();
  ASSERT_TRUE(request);
  EXPECT_EQ(request->uid, kOwn);
  EXPECT_EQ(request->mCards, (Cards{S(4), H(4)}));
  EXPECT_EQ(request->middleCards, Cards{C(4)});

  model.tapHand(S(4));
  EXPECT_FALSE(model.buildRequest()) << "a pair is no meld";
}

TEST(DummyTableModel, BroadcastMovesTheCardsBetweenHandsPileAndMelds) {
  TableModel model;
  LoginReply reply = playing();
  reply.operType = OPER1;
  reply.mCards = {S(4), H(4), D(kK), C(2), H(8)};
  model.restore(reply, kOwn);
  // The build uses up 4♦, 4♠ and 4♥, and foldCards names the pile card that comes along into the
  // hand. Five cards less two plus one leave the four that cardNum reports.
  model.built(
      {.uid = kOwn, .seatId = 1, .foldCards = {C(4)}, .suitCards = {D(4), S(4), H(4)}, .score = 15, .cardNum = 4});
  EXPECT_EQ(model.hand(), (Cards{C(2), C(4), H(8), D(kK)}));
  EXPECT_EQ(model.pile(), Cards{C(9)});
  ASSERT_EQ(model.meldsAt(1).size(), 1u);
  EXPECT_EQ(model.meldsAt(1)[0], (Meld{{D(4), kOwn}, {S(4), kOwn}, {H(4), kOwn}})) << "as the server sent it";
  // The own build itself moves the turn from OPER1 to OPER2, with no separate turn message.
  EXPECT_TRUE(model.isOwnTurn(OPER2));

  // The lay-off lands where the broadcast says, and the run stays ascending.
  model.laidOff(
      {.uid = kOwn, .seatId = 1, .card = H(8), .toUid = kBob, .toSeatId = 2, .whichSuit = 0, .score = 5, .cardNum = 3});
  EXPECT_EQ(model.meldsAt(2)[0].back(), (MeldCard{H(8), kOwn, true}));
  EXPECT_EQ(model.flagSeatOf(H(8)), 1);
  // Laid off live, a card carries its flag on the player's own meld too; the meld's own cards carry none.
  model.laidOff({.uid = kBob, .seatId = 2, .card = H(9), .toUid = kBob, .toSeatId = 2, .whichSuit = 0});
  EXPECT_EQ(model.meldsAt(2)[0].back(), (MeldCard{H(9), kBob, true}));
  EXPECT_EQ(model.flagSeatOf(H(9)), 2);
  EXPECT_EQ(model.flagSeatOf(H(5)), std::nullopt);

  // This message gives no seat, so the meld has to land at Bob's seat by way of his uid.
  model.melded({.uid = kBob, .suitCards = {D(10), C(10), S(10)}, .cardNum = 2, .score = 30});
  EXPECT_EQ(model.meldsAt(2).size(), 2u);
  EXPECT_EQ(model.player(kBob)->cardNum, 2);
  model.discarded({.uid = kOwn, .seatId = 1, .card = D(kK), .cardNum = 2});
  EXPECT_EQ(model.pile(), (Cards{C(9), D(kK)}));
  EXPECT_EQ(model.hand(), (Cards{C(2), C(4)}));
  // The own discard ends the turn at once, before the server names the next player.
  EXPECT_FALSE(model.isOwnTurn(OPER2));
}

// A set keeps its order with the new card last; a run that the new card does not end is sorted ascending.
TEST(DummyTableModel, ALayOffKeepsTheMeldsOrder) {
  struct Case {
    Cards meld;
    int card;
    Cards after;
  };
  const Case cases[] = {
      {{H(5), H(6), H(7)}, H(4), {H(4), H(5), H(6), H(7)}},
      {{H(5), H(6), H(7)}, H(8), {H(5), H(6), H(7), H(8)}},
      {{D(9), S(9), H(9)}, C(9), {D(9), S(9), H(9), C(9)}},
  };
  for (const Case& c : cases) {
    TableModel model;
    LoginReply reply = playing();
    reply.playUsers[1].cardSets = {{{{c.meld[0], kBob}, {c.meld[1], kBob}, {c.meld[2], kBob}}}};
    model.restore(reply, kOwn);
    model.laidOff({.uid = kBob, .seatId = 2, .card = c.card, .toUid = kBob, .toSeatId = 2, .whichSuit = 0});
    Cards after;
    // Just the card values are compared; who laid them and the flags are covered by other tests.
    for (const MeldCard& card : model.meldsAt(2)[0]) after.push_back(card.card);
    EXPECT_EQ(after, c.after) << "laying " << c.card;
  }
}

// A lay-off on a meld that the table does not have draws nothing, but the card leaves the own hand and the count and
// score change.
TEST(DummyTableModel, ALayOffOnAMeldTheTableLacksStillTakesTheCard) {
  // Bob has a single meld, so index 1 is past its end and -1 before its start, and there is no
  // seat 5. None of these may be used to index the melds.
  for (const auto& [toSeat, whichSuit] : {std::pair{2, 1}, std::pair{5, 0}, std::pair{2, -1}}) {
    TableModel model;
    model.restore(playing(), kOwn);
    model.laidOff({.uid = kOwn,
                   .seatId = 1,
                   .card = H(8),
                   .toUid = kBob,
                   .toSeatId = toSeat,
                   .whichSuit = whichSuit,
                   .score = 5,
                   .cardNum = 3});
    EXPECT_EQ(model.hand(), (Cards{C(2), S(4), D(kK)}));
    EXPECT_EQ(model.player(kOwn)->cardNum, 3);
    EXPECT_EQ(model.player(kOwn)->score, 5);
    EXPECT_EQ(model.meldsAt(2).size(), 1u);
    EXPECT_EQ(model.meldsAt(2)[0].size(), 3u);
  }
}

TEST(DummyTableModel, ARiskyDiscardIsToldBeforeItIsMade) {
  TableModel model;
  model.restore(playing(), kOwn);
  model.tapHand(S(4));
  // 4♦ and 4♣ already lie in the pile, so a third four would give the next player a set to build.
  EXPECT_EQ(model.risk(), TableModel::Risk::feedsABuild);
  model.tapHand(S(4));
  model.tapHand(H(8));
  EXPECT_EQ(model.risk(), TableModel::Risk::feedsALayOff) << "8♥ fits Bob's run, and the own seat has no meld";
  ASSERT_TRUE(model.discardRequest());
  EXPECT_EQ(model.discardRequest()->card, H(8));
  model.tapHand(D(kK));
  // The second card leaves no single discard to judge, so the warning goes together with the
  // request.
  EXPECT_EQ(model.risk(), TableModel::Risk::none);
  EXPECT_FALSE(model.discardRequest()) << "two cards chosen";
}

TEST(DummyTableModel, MeldingAndLayingOffWaitForAMeldOfTheOwnSeat) {
  TableModel model;
  LoginReply reply = playing();
  // Three nines are ready to meld and 8♥ fits Bob's run, so what holds both moves back is the own
  // seat having no meld yet.
  reply.mCards = {D(9), S(9), H(9), H(8), D(kK)};
  model.restore(reply, kOwn);
  EXPECT_FALSE(model.mayMeld());
  EXPECT_FALSE(model.mayLayOff());
  reply.playUsers[0].cardSets = {{{{D(2), kOwn}, {H(2), kOwn}, {S(2), kOwn}}}};
  model.restore(reply, kOwn);
  ASSERT_TRUE(model.mayMeld());
  model.choose(Choosing::meld);
  EXPECT_EQ(model.meldRequest()->mCards, (Cards{D(9), H(9), S(9)}));
  model.choose(Choosing::layOff);
  // Switching to a lay-off replaces the three nines chosen for the meld with the one card that
  // fits a run on the table.
  EXPECT_EQ(model.layOffRequest()->card, H(8));
}

}  // namespace
}  // namespace dummy
