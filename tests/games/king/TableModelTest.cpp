/*
 * Checks the table model from the deal through taking, selecting and discarding cards, and its
 * restoration from a login. The fixture deals a fresh three-player game before each test, with Ann
 * as dealer and a pair of fives in the own hand. What a tap does depends on the offer set before
 * it, so tests set the offer first.
 */
#include "games/king/TableModel.h"

#include <gmock/gmock.h>

namespace king {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
namespace wire = protocol::king;

constexpr int kOwn = 7, kAnn = 8, kBudi = 9;
// Suit in the high four bits, value in the low four.
constexpr int k5d = 0x05, k5c = 0x15, k5h = 0x25, k9s = 0x39, kKd = 0x0D, kAh = 0x2E, k2c = 0x12, kQs = 0x3C;

class TableModelTest : public testing::Test {
 protected:
  void SetUp() override { model.deal(kAnn, {kAnn, kOwn, kBudi}, {k5d, kKd, k9s, k5c, kAh}, kOwn); }

  // The default of four is what a hand of five has left after one card.
  wire::Discarded discardOf(int uid, std::vector<int> cards, int left = 4) {
    return {.uid = uid, .iscall = 0, .cardsnum = left, .cards = std::move(cards)};
  }

  TableModel model;
};

TEST_F(TableModelTest, TheDealCountsEveryHandAndTheDeck) {
  EXPECT_TRUE(model.isDealtIn());
  // The ace sorts first although its value bits are the highest, 14. Equal values follow the suit
  // bits, so 5♦ stands before 5♣.
  EXPECT_THAT(model.handOrder(), ElementsAre(kAh, k5d, k5c, k9s, kKd));
  EXPECT_EQ(model.cardNum(kAnn), 5);
  EXPECT_EQ(model.deckLeft(), 52 - 15);
}

// A watcher's start packet holds no five cards; nothing of theirs is dealt, face up or down.
TEST_F(TableModelTest, AWatcherIsDealtNothing) {
  model.deal(kAnn, {kAnn, kOwn, kBudi}, {}, kOwn);
  EXPECT_FALSE(model.isDealtIn());
  EXPECT_THAT(model.hand(), IsEmpty());
  EXPECT_EQ(model.cardNum(kOwn), 0);
  // The two others get five cards each; the watcher's five stay in the deck.
  EXPECT_EQ(model.deckLeft(), 52 - 10);
}

TEST_F(TableModelTest, ASeventhCardIsRefused) {
  EXPECT_TRUE(model.take(k2c));
  EXPECT_FALSE(model.take(kQs));
  EXPECT_FALSE(model.take(0));
  EXPECT_EQ(model.hand().size(), 6u);
}

TEST_F(TableModelTest, DiscardedCardsLeaveTheSelection) {
  model.setOffer(Offer::discard);
  model.tap(k5d);
  // A tap takes the whole rank, so one five selects both.
  EXPECT_THAT(model.selection(), ElementsAre(k5d, k5c));
  model.discard(discardOf(kOwn, {k5d}), kOwn);
  // One of the two fives leaves, and the other must stay selected.
  EXPECT_THAT(model.selection(), ElementsAre(k5c));
  EXPECT_THAT(model.handOrder(), ElementsAre(kAh, k5c, k9s, kKd));
  EXPECT_EQ(model.lastCard(), k5d);
}

TEST_F(TableModelTest, TheDealersDiscardStartsThePilesAfresh) {
  model.discard(discardOf(kBudi, {k2c}), kOwn);
  // Ann is the dealer, so her discard opens a new round and Budi's earlier pile goes.
  model.discard(discardOf(kAnn, {kQs}), kOwn);
  ASSERT_EQ(model.piles().size(), 1u);
  EXPECT_EQ(model.piles()[0].uid, kAnn);
  EXPECT_EQ(model.cardNum(kAnn), 4);
  // Five cards arrive, and the pile keeps four.
  model.discard(discardOf(kBudi, {0x01, 0x11, 0x21, 0x31, 0x02}), kOwn);
  EXPECT_EQ(model.piles().back().cards.size(), 4u);
}

TEST_F(TableModelTest, ATapTakesARankOnlyWhenTheDiscardIsOffered) {
  struct Case {
    Offer offer;
    std::size_t fivesRaised;  // of the two
    int tapped;
    std::vector<int> after;
  } cases[] = {
      {Offer::nothing, 0, k5d, {}},        {Offer::choice, 0, k5d, {}},      // only a call's preselection can change
      {Offer::choice, 2, k5c, {k5d}},                                        // one of the two drops
      {Offer::choice, 1, k5d, {k5d}},                                        // the last one stays
      {Offer::choice, 1, k5c, {k5d, k5c}},                                   // the same rank joins
      {Offer::discard, 2, k9s, {k9s}},                                       // a new rank replaces it
      {Offer::discard, 0, kKd, {kKd}},     {Offer::discard, 1, k2c, {k5d}},  // not in the hand
  };
  for (const auto& [offer, fivesRaised, tapped, after] : cases) {
    model.clearSelection();
    // The call has to be on offer while the selection is prepared; the offer of the case is set
    // afterwards.
    model.setOffer(Offer::choice);
    // 5♥ is not in the hand, but it matches the rank of both fives there, so the two are raised.
    // Tapping 5♣ next drops it and leaves 5♦.
    if (fivesRaised > 0) model.preselectCall(k5h);
    if (fivesRaised == 1) model.tap(k5c);
    model.setOffer(offer);
    model.tap(tapped);
    EXPECT_EQ(model.selection(), after) << tapped;
  }
}

TEST_F(TableModelTest, ARestoredTableKeepsAtMostFourCardsAPileAndSixInAHand) {
  // dealerId is a seat number: seat 2 is Ann's, so the dealer's uid comes from the user list.
  wire::LoginReply reply{.tstatus = wire::kPlaying, .dealerId = 2};
  reply.users = {{.uid = kOwn, .seatId = 1, .state = wire::kPlaying}, {.uid = kAnn, .seatId = 2, .state = 1}};
  reply.cards = {1, 2, 3, 4, 5, 6, 7};
  reply.cardNum = 30;
  // Both numbers are over the bounds: the count of 9 is cut to 6 and the five discards to 4.
  reply.playerUsers = {{.uid = kAnn, .seatId = 2, .cardsnum = 9, .cards = {0x03, 0x13, 0x23, 0x33, 0x04}}};
  model.restore(reply, kOwn);
  EXPECT_EQ(model.dealerUid(), kAnn);
  EXPECT_EQ(model.hand().size(), 6u);
  EXPECT_EQ(model.cardNum(kAnn), 6);
  EXPECT_EQ(model.piles().at(0).cards.size(), 4u);
  // After a login the deck count is the one the server sends, not worked out from the hands.
  EXPECT_EQ(model.deckLeft(), 30);
}

}  // namespace
}  // namespace king
