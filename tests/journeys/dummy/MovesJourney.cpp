#include "DummyJourney.h"
#include "core/Services.h"
#include "room/views/PokerCard.h"

namespace support {
namespace {

namespace wire = protocol::dummy;

// Card bytes: the suit (diamond, club, heart, spade) in the high four bits, the value in the low four.
constexpr int k6d = 0x06, k7d = 0x07, k8d = 0x08, k9d = 0x09, k2c = 0x12, k3c = 0x13, k4c = 0x14, kKh = 0x2D;
constexpr int k9c = 0x19, k9h = 0x29, k4s = 0x34, k5s = 0x35, k6s = 0x36, kKd = 0x0D, k2d = 0x02;

class DummyMoves : public DummyJourney {
 protected:
  // Taps the own cards until exactly these stand raised, in this order.
  void choose(const std::vector<int>& cards) {
    for (const int card : dummy.chosenBytes()) dummy.tapCard(card);
    for (const int card : cards) dummy.tapCard(card);
    player.wait(0.2s);
    EXPECT_THAT(dummy.chosenBytes(), testing::UnorderedElementsAreArray(cards));
  }
};

// One turn of every move: a build sends exactly the cards tapped, in the order tapped; a meld follows, a lay-off
// lengthens the built run at its low end, and the last card knocks. The table agrees with the server after each.
TEST_F(DummyMoves, ABuildAMeldALayOffAndAKnockInOneTurn) {
  dummy.stackDeal(dummy.uid(), {{dummy.uid(), {k9d, k8d, k6d, k2c, k3c, k4c, kKh}}}, k7d);
  dummy.readyAndWaitForDeal();
  dummy.waitForTurn();
  ASSERT_TRUE(player.canTap("dummy.build"));
  EXPECT_TRUE(player.canTap("dummy.draw"));

  player.tap("dummy.build");
  player.waitFor("dummy.ok", 1s);
  EXPECT_FALSE(player.sees("dummy.draw"));
  choose({k9d, k8d});
  player.tap("dummy.ok");
  player.waitUntil([&] { return !server.game.received<wire::BuildCard>().empty(); }, 2s);
  const wire::BuildCard sent = server.game.received<wire::BuildCard>().back();
  EXPECT_EQ(sent.mCards, (std::vector<int>{k9d, k8d}));
  EXPECT_EQ(sent.middleCards, (std::vector<int>{k7d}));
  player.wait(0.8s);
  EXPECT_EQ(dummy.meldBytesAt(2), (std::vector<int>{k7d, k8d, k9d}));
  EXPECT_TRUE(player.sees("dummy.meldLabel"));
  EXPECT_TRUE(player.sees("dummy.flower"));  // the first card is on the table
  dummy.expectTableAsOnServer();

  ASSERT_TRUE(player.canTap("dummy.meld"));
  choose({k2c, k3c, k4c});
  player.tap("dummy.meld");
  player.waitUntil([&] { return !server.game.received<wire::SuitCard>().empty(); }, 2s);
  player.wait(0.8s);
  dummy.expectTableAsOnServer();

  ASSERT_TRUE(player.canTap("dummy.layOff"));
  choose({k6d});
  player.tap("dummy.layOff");
  player.waitUntil([&] { return !server.game.received<wire::SaveCard>().empty(); }, 2s);
  player.wait(0.8s);
  dummy.expectTableAsOnServer();
  EXPECT_EQ(dummy.handBytes(), (std::vector<int>{kKh}));

  ASSERT_TRUE(player.canTap("dummy.knock"));
  EXPECT_FALSE(player.sees("dummy.discard"));
  player.tap("dummy.knock");
  player.waitFor("dummy.knockBanner", 2s);
  dummy.waitFor(Phase::result);
  player.waitFor("dummy.result.continue", 5s);
  EXPECT_FALSE(player.sees("dummy.knockBanner"));
  dummy.expectBalancesAsOnServer();
}

// A hand that can go out at once is offered only the once-knock, in place of draw and build.
TEST_F(DummyMoves, AHandThatGoesOutAtOnceIsOfferedOnlyTheOnceKnock) {
  dummy.stackDeal(dummy.uid(), {{dummy.uid(), {k9c, k9d, k9h, k4s, k5s, k6s, kKd}}}, k2d);
  dummy.readyAndWaitForDeal();
  dummy.waitForTurn();
  ASSERT_TRUE(player.canTap("dummy.onceKnock"));
  EXPECT_FALSE(player.sees("dummy.draw") || player.sees("dummy.build"));
  player.tap("dummy.onceKnock");
  player.waitFor("dummy.knockBanner", 2s);
  EXPECT_EQ(server.game.received<wire::OnceKnock>().size(), 1U);
  dummy.waitFor(Phase::result);
  player.waitFor("dummy.result.continue", 5s);
  dummy.expectBalancesAsOnServer();
}

// A lay-off that leaves one card brings knock, which stays when the turn's ring runs out. A turn packet of 1 s starts
// no ring and stops none.
TEST_F(DummyMoves, KnockOutlastsTheRingAndATurnOfOneSecondLeavesTheRing) {
  dummy.stackDeal(dummy.uid(), {{dummy.uid(), {k9d, k8d, k6d, k2c, k3c, k4c, kKh}}}, k7d);
  dummy.readyAndWaitForDeal();
  dummy.waitForTurn();
  const std::string ownRing = "seat.2.ring";
  ASSERT_TRUE(player.sees(ownRing));
  hear(wire::Turn{dummy.uid(), table().player(dummy.uid())->seat, 1});
  EXPECT_TRUE(player.sees(ownRing));
  EXPECT_TRUE(player.canTap("dummy.draw"));

  player.tap("dummy.build");
  player.waitFor("dummy.ok", 1s);
  choose({k9d, k8d});
  player.tap("dummy.ok");
  player.waitFor("dummy.meld", 2s);
  choose({k2c, k3c, k4c});
  player.tap("dummy.meld");
  player.waitFor("dummy.layOff", 2s);
  choose({k6d});
  player.tap("dummy.layOff");
  player.waitUntil([&] { return dummy.handBytes().size() == 1; }, 2s);
  ASSERT_TRUE(player.canTap("dummy.knock"));
  EXPECT_FALSE(player.sees("dummy.discard"));
  // The ring ends a second before the server plays for the player.
  player.waitUntil([&] { return !player.sees(ownRing); }, 20s);
  EXPECT_FALSE(player.sees("autoPlay.cancel"));
  EXPECT_TRUE(player.canTap("dummy.knock")) << "the ring's end takes only the phase's buttons";
  player.tap("dummy.knock");
  player.waitFor("dummy.knockBanner", 2s);
  dummy.waitFor(Phase::result);
  player.waitFor("dummy.result.continue", 5s);
  dummy.expectBalancesAsOnServer();
}

// What the own move's broadcast offers next: nothing once its time is 1 s, knock for the last card, and neither knock
// nor the trio after a lay-off that empties the hand.
TEST_F(DummyMoves, TheOwnMovesBroadcastOffersWhatItsTimeAndTheHandLeave) {
  dummy.stackDeal(dummy.uid(), {{dummy.uid(), {k9d, k8d, k6d, k2c, k3c, k4c, kKh}}}, k7d);
  dummy.readyAndWaitForDeal();
  dummy.waitForTurn();
  player.tap("dummy.build");
  player.waitFor("dummy.ok", 1s);
  choose({k9d, k8d});
  player.tap("dummy.ok");
  player.waitFor("dummy.meld", 2s);
  const int uid = dummy.uid(), seat = table().player(uid)->seat;
  const auto trio = [&] { return player.sees("dummy.meld") || player.sees("dummy.discard"); };

  hear(wire::Melded{.uid = uid, .suitCards = {k2c, k3c, k4c}, .cardNum = 2, .score = 15, .time = 1});
  player.waitUntil([&] { return dummy.handBytes().size() == 2; }, 1s);
  EXPECT_FALSE(trio() || player.sees("dummy.knock")) << "no time left";

  hear(
      wire::LaidOff{.uid = uid, .seatId = seat, .card = k6d, .toUid = uid, .toSeatId = seat, .cardNum = 1, .time = 10});
  player.waitUntil([&] { return dummy.handBytes().size() == 1; }, 1s);
  EXPECT_FALSE(trio());
  ASSERT_TRUE(player.canTap("dummy.knock"));
  player.tap("dummy.knock");

  hear(wire::LaidOff{.uid = uid,
                     .seatId = seat,
                     .card = kKh,
                     .toUid = uid,
                     .toSeatId = seat,
                     .whichSuit = 1,
                     .cardNum = 0,
                     .time = 10});
  player.waitUntil([&] { return dummy.handBytes().empty(); }, 1s);
  EXPECT_FALSE(trio() || player.sees("dummy.knock"));
}

// The card drawn lets the whole hand go out: after the draw only the once-knock is offered, and the server takes it.
TEST_F(DummyMoves, TheOnceKnockIsOfferedAgainAfterTheDraw) {
  constexpr int k4d = 0x04, k4h = 0x24, k9s = 0x39, kTs = 0x3A, kJs = 0x3B, k2h = 0x22;
  dummy.stackDeal(dummy.uid(), {{dummy.uid(), {k4d, k4c, k4h, k4s, k9s, kTs, kKh}}}, k2h, {kJs});
  dummy.readyAndWaitForDeal();
  dummy.waitForTurn();
  EXPECT_FALSE(player.sees("dummy.onceKnock"));
  ASSERT_TRUE(player.canTap("dummy.draw"));
  player.tap("dummy.draw");
  player.waitFor("dummy.onceKnock", 2s);
  EXPECT_FALSE(player.sees("dummy.discard") || player.sees("dummy.meld"));
  player.tap("dummy.onceKnock");
  player.waitFor("dummy.knockBanner", 2s);
  ASSERT_EQ(server.game.received<wire::OnceKnock>().size(), 1U);
  dummy.waitFor(Phase::result);
  player.waitFor("dummy.result.continue", 5s);
  dummy.expectBalancesAsOnServer();
}

// The card that would hand the next player a build with the pile is flagged while it is the only one chosen.
TEST_F(DummyMoves, TheRiskyDiscardTipWarnsOfACardThatFeedsABuild) {
  constexpr int kKc = 0x1D, k2h = 0x22;
  const int before = dummy.playerBefore();
  dummy.stackDeal(
      before,
      {{before, {0x32, 0x23, 0x04, 0x16, 0x28, 0x39, 0x07}}, {dummy.uid(), {kKh, 0x33, 0x25, 0x18, 0x3A, 0x24, 0x06}}},
      kKd, {kKc, k2h});
  dummy.readyAndWaitForDeal();
  dummy.waitForTurn();
  EXPECT_EQ(dummy.pileBytes(), (std::vector<int>{kKd, kKc}));
  player.tap("dummy.draw");
  player.waitFor("dummy.discard", 2s);
  dummy.tapCard(kKh);
  player.wait(0.3s);
  EXPECT_TRUE(player.sees("dummy.riskTip"));
  EXPECT_EQ(player.reads("dummy.riskText"), poker::text("DUMMY", "SEL_CARD_TIP1"));
  dummy.tapCard(k2h);
  player.wait(0.3s);
  EXPECT_FALSE(player.sees("dummy.riskTip"));
}

// A build gives the player a meld of their own, after which a card may be laid off on another player's meld.
TEST_F(DummyMoves, ALayOffGoesOnAnotherPlayersMeld) {
  constexpr int kAc = 0x1E, kAh = 0x2E, kAs = 0x3E, kTd = 0x0A;
  const int before = dummy.playerBefore();
  dummy.stackDeal(
      before,
      {{before, {k8d, k9d, 0x32, 0x23, k4c, 0x26, kAc}}, {dummy.uid(), {kAh, kAs, kTd, 0x22, 0x34, 0x15, 0x1B}}}, k7d);
  dummy.readyAndWaitForDeal();
  dummy.waitForTurn();
  const int otherView = dummy.viewOf(table().player(before)->seat);
  EXPECT_EQ(dummy.meldBytesAt(otherView), (std::vector<int>{k7d, k8d, k9d}));
  EXPECT_EQ(dummy.pileBytes(), (std::vector<int>{kAc}));
  player.tap("dummy.build");
  player.waitFor("dummy.ok", 1s);
  player.tap("dummy.ok");
  player.waitUntil([&] { return !server.game.received<wire::BuildCard>().empty(); }, 2s);
  player.wait(0.8s);
  ASSERT_TRUE(player.canTap("dummy.layOff"));
  choose({kTd});
  player.tap("dummy.layOff");
  player.waitUntil([&] { return !server.game.received<wire::SaveCard>().empty(); }, 2s);
  player.wait(0.8s);
  EXPECT_EQ(dummy.meldBytesAt(otherView), (std::vector<int>{k7d, k8d, k9d, kTd}));
  dummy.expectTableAsOnServer();
}

// Another player's meld lands first; the seat's card count and score follow 0.3 s later.
TEST_F(DummyMoves, TheMoversCardCountAndScoreFollowTheMeld) {
  dummy.readyAndWaitForDeal();
  dummy.waitForTurn();
  const int other = dummy.playerBefore();
  const std::string cards = dummy.seatPart(other, "cards"), score = dummy.seatPart(other, "score");
  const std::string cardsBefore = player.reads(cards), scoreBefore = player.reads(score);
  ASSERT_NE(cardsBefore, "4");
  hear(wire::Melded{.uid = other, .suitCards = {k2c, k3c, k4c}, .cardNum = 4, .score = 15, .time = 10});
  EXPECT_EQ(player.reads(cards), cardsBefore);
  EXPECT_EQ(player.reads(score), scoreBefore);
  player.wait(0.25s);
  EXPECT_EQ(player.reads(cards), "4");
  EXPECT_EQ(player.reads(score), base::toText(std::stoi(scoreBefore) + 15));
}

class DummyHand : public DummyJourney {};

// A card dragged over its neighbours walks through the hand, and a drag lowers the chosen cards. Only a drag that
// moved a card makes the next sort press order by value; otherwise the presses go on alternating.
TEST_F(DummyHand, ADraggedCardWalksThroughTheHandAndTheSortButtonOrdersIt) {
  constexpr int k2d = 0x02, k3c = 0x13, k4h = 0x24, k5s = 0x35, k6c = 0x16, k7h = 0x27, k8d = 0x08;
  const std::vector<int> byValue{k2d, k3c, k4h, k5s, k6c, k7h, k8d}, bySuit{k2d, k8d, k3c, k6c, k4h, k7h, k5s};
  dummy.stackDeal(dummy.uid(), {{dummy.uid(), byValue}}, 0x3D);
  dummy.readyAndWaitForDeal();
  EXPECT_EQ(dummy.handBytes(), byValue);
  dummy.tapCard(k8d);
  player.wait(0.2s);
  ASSERT_EQ(dummy.chosenBytes(), std::vector<int>{k8d});

  // Too short to reach a neighbour: the card goes back to its slot.
  player.drag(dummy.card(k4h).position(), dummy.card(k4h).position() + engine::Vec2{45, 0});
  player.wait(0.8s);
  EXPECT_TRUE(dummy.chosenBytes().empty());
  EXPECT_EQ(dummy.handBytes(), byValue);
  player.tap("dummy.sort");
  player.wait(0.8s);
  EXPECT_EQ(dummy.handBytes(), bySuit);
  player.tap("dummy.sort");
  player.wait(0.8s);
  EXPECT_EQ(dummy.handBytes(), byValue);

  player.drag(dummy.card(k2d).position(), dummy.card(k5s).position() + engine::Vec2{30, 0});
  player.wait(0.8s);
  EXPECT_EQ(dummy.handBytes(), (std::vector<int>{k3c, k4h, k5s, k2d, k6c, k7h, k8d}));
  player.tap("dummy.sort");
  player.wait(0.8s);
  EXPECT_EQ(dummy.handBytes(), byValue);
}

}  // namespace
}  // namespace support
