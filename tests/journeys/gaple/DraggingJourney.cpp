/*
 * Drags domino tiles by hand at a table whose server has gone quiet, and checks which end each
 * release asks for and where the tiles come to rest. SetUp replaces the running game with a
 * snapshot and has the server ignore every Play, so a test plays the server's part itself by
 * sending Played, PlayReply or Turn. Positions are exact pixels around a chain centred at 640,
 * 369.
 */
#include "GapleJourney.h"

namespace support {
namespace {

using engine::Vec2;
using protocol::gaple::Play;
using protocol::gaple::Played;
using rules::Domino;

// The server falls silent at a table whose chain is 2|5, and the player is on turn with the tiles below.
class GapleDragging : public GapleJourney {
 protected:
  // Only 2|5 can fit both open ends of a 2|5 chain, so the hand below holds 52 although the same
  // tile lies in the centre as 25, which no real deal gives.
  static constexpr Domino kFitsLeft{1, 2}, kFitsBoth{2, 5}, kFitsRight{5, 6}, kFitsNone{0, 0};

  void SetUp() override {
    GapleJourney::SetUp();
    own = gaple.uid();
    other = neighbour();
    const int seat = table().player(own)->seat;
    protocol::gaple::LoginReply snapshot{.tstatus = 1, .seatId = seat, .money = 5000, .state = 1, .preBet = 100};
    snapshot.cards = {0, 21, 33, 52, 44, 65};
    // The neighbour takes the next seat round the table, so seat 3 is followed by seat 0.
    snapshot.users = {{.uid = other, .seatId = (seat + 1) % 4, .money = 7000, .state = 1, .cardNum = 6}};
    snapshot.time = 15;
    snapshot.actionSeatId = seat;
    snapshot.centerCard = 25;
    // The faults are set before the snapshot goes out, so that no new countdown or deal of the
    // server's own can replace it.
    server.game.faults.lost = {protocol::ReadyTime::kCommand, protocol::gaple::Start::kCommand};
    server.game.faults.ignored = {Play::kCommand};
    hear(snapshot);
  }

  // The direction asked for, if any.
  std::optional<int> dropAt(Domino tile, Vec2 point) {
    // Only a Play beyond those already received counts as this drop's answer, so a test may drop
    // several times in a row.
    const auto before = server.game.received<Play>().size();
    player.tapAt(gaple.handTile(kFitsNone).position());  // brings an unanswered tile back
    player.drag(gaple.handTile(tile).position(), point);
    player.wait(0.05s);
    const auto plays = server.game.received<Play>();
    if (plays.size() == before) return std::nullopt;
    EXPECT_EQ(plays.back().cardid, tile.id());
    return plays.back().direction;
  }

  int own = 0, other = 0;
};

TEST_F(GapleDragging, TheReleasePointPicksTheEnd) {
  constexpr int kLeft = protocol::gaple::kLeftEnd, kRight = protocol::gaple::kRightEnd;
  // The middle belongs to the left: a tile that fits both ends goes right at x 641 and left at
  // 640. A tile that fits one end goes there from either side, as 5|6 does when released at x 300.
  EXPECT_EQ(dropAt(kFitsBoth, {641, 500}), kRight);
  EXPECT_EQ(dropAt(kFitsBoth, {640, 100}), kLeft);
  EXPECT_EQ(dropAt(kFitsRight, {300, 500}), kRight);
  EXPECT_EQ(dropAt(kFitsLeft, {640, 94}), kLeft);
  EXPECT_EQ(dropAt(kFitsLeft, {639, 170}), kLeft);
  EXPECT_EQ(dropAt(kFitsNone, {600, 369}), std::nullopt);
  // At x 639 a release at y 170 plays and one at 169 does not; the tile then returns to its slot
  // in the hand.
  EXPECT_EQ(dropAt(kFitsLeft, {639, 169}), std::nullopt);
  EXPECT_EQ(gaple.handTile(kFitsLeft).position(), Vec2(640 - 149, 94));
  EXPECT_EQ(player.waitFor("gaple.ghost.left").position(), Vec2(640 - 74, 369));
  EXPECT_FALSE(player.sees("gaple.ghost.right"));
}

TEST_F(GapleDragging, ARefusedTileStaysInTheHandAndMayBeTriedAgain) {
  dropAt(kFitsLeft, {500, 400});
  for (const int ret : {-2, -3}) hear(protocol::gaple::PlayReply{ret});
  const auto events = phone.nativeCalls().textsOf("UmengStatistic");
  // Two refusals leave exactly one KGaple event between them, the one ending in 3.
  EXPECT_THAT(events, testing::Contains(testing::StartsWith("KGaple")).Times(1));
  EXPECT_EQ(events.back(), "KGapleOutOfCard3");
  EXPECT_EQ(gaple.handTile(kFitsLeft).position(), Vec2(500, 400));
  // The refused tile lies where it was dropped until the tap in dropAt brings it back; the second
  // drag then sends a Play of its own.
  EXPECT_EQ(dropAt(kFitsLeft, {500, 400}), protocol::gaple::kLeftEnd);
}

TEST_F(GapleDragging, ALongArmMovesTheWholeChainOnce) {
  // The same tile twenty times over is no legal game; it only makes the left arm long enough to
  // turn.
  for (int tile = 0; tile < 20; ++tile)
    server.game.send(own, Played{other, 21, protocol::gaple::kLeftEnd, 21, 1, 5, 5});
  player.wait(2s);
  EXPECT_EQ(player.waitFor("chain.center").position(), Vec2(640, 369 - 70));
  // The end of the left arm lies at x 936, right of the centre, since the arm has turned back
  // above the chain. The 70 taken off the centre's height is taken off here too.
  EXPECT_EQ(player.all("chain.left").back()->position(), Vec2(640 + 296, 369 - 70 + 224));
}

TEST_F(GapleDragging, TheMultiplierStandsAheadOfALastTileThatHadToWaitForItsFlight) {
  server.game.send(own, Played{other, 54, protocol::gaple::kRightEnd, 54, 2, 4, 1});
  server.game.send(own, Played{other, 22, protocol::gaple::kLeftEnd, 22, 2, 4, 0});
  hear(protocol::gaple::ShowCards{.rate = 2});
  const engine::Node& badge = player.waitFor("gaple.rate", 0.5s);
  // The badge's own width is part of the sum, so its near edge stays at 640 - 81 = 559 however
  // wide its text is.
  EXPECT_EQ(badge.position(), Vec2(640 - 56 - 15 - 10 - badge.width() / 2, 369));
  EXPECT_FALSE(player.sees("gaple.ghost.right"));
}

TEST_F(GapleDragging, ATileThatTheServerLaysLeavesTheFinger) {
  player.press(gaple.handTile(kFitsRight).position());
  player.moveTo({800, 250});
  hear(Played{own, 65, protocol::gaple::kRightEnd, 65, 2, 6, 5});
  player.wait(0.4s);
  player.moveTo({900, 500});
  // Released here, a tile still held would ask for the right end; no Play may go out, as the
  // server has already laid it.
  player.release();
  player.wait(0.1s);
  EXPECT_THAT(server.game.received<Play>(), testing::IsEmpty());
  EXPECT_EQ(player.waitFor("chain.right").position(), Vec2(640 + 74, 369));
}

TEST_F(GapleDragging, QuickPlaysAreLaidInOrderEvenByAPlayerWhoHasLeft) {
  server.game.send(own, Played{other, 32, protocol::gaple::kLeftEnd, 32, 3, 5, 5});
  server.game.send(own, protocol::PlayerLeft{other});
  server.game.send(own, Played{other, 54, protocol::gaple::kRightEnd, 54, 3, 4, 4});
  hear(protocol::gaple::Turn{own, table().player(own)->seat, 15});
  player.wait(0.1s);
  EXPECT_FALSE(player.sees("chain.right"));
  // The hand already follows both plays though the second is not yet drawn: 3|2 on the 2 opens a
  // 3, 5|4 on the 5 opens a 4, so only 33 and 44 stay bright.
  for (const auto* tile : gaple.tiles()) EXPECT_EQ(tile->darked(), !tile->getCard().has(3) && !tile->getCard().has(4));
  EXPECT_EQ(player.waitFor("chain.right", 0.3s).position(), Vec2(640 + 74, 369));
  EXPECT_EQ(gaple.tiles("chain.right")[0]->rotation(), 90);
}

TEST_F(GapleDragging, TilesThatLandAfterTheFirstMoveNoticeCanBePlayed) {
  // Start comes off the list SetUp made, because this test sends one itself.
  server.game.faults.lost = {protocol::ReadyTime::kCommand};
  hear(protocol::gaple::Start{.dealerUid = own, .cards = {0, 21, 33, 52, 44, 65, 66}, .users = {{own}, {other}}});
  player.wait(2.6s);
  hear(protocol::gaple::DealerTurn{own, 15});
  player.wait(1.5s);
  ASSERT_EQ(gaple.tiles().size(), 7u);
  for (const auto* tile : gaple.tiles()) EXPECT_FALSE(tile->darked());
  EXPECT_EQ(dropAt({3, 3}, {640, 400}), protocol::gaple::kFirstTile);
}

}  // namespace
}  // namespace support
