/*
 * Follows the player's tiles from the first deal to the step in which four of them are laid out as
 * two pairs and sent to the server. callUntilTheLayout brings a hand to that step, recognised by
 * the node qiuqiu.count; the tests then compare the points on the screen, the layout that TileHand
 * holds and the SwitchCard messages received.
 */
#include "QiuQiuJourney.h"
#include "protocol/messages/QiuQiu.h"
#include "rules/DominoPairs.h"

namespace qiuqiu {
namespace {

using protocol::qiuqiu::SwitchCard;

class TilesJourney : public QiuQiuJourney {
 protected:
  // Calls every turn until the layout step begins.
  void callUntilTheLayout() {
    while (!player.sees("qiuqiu.count")) {
      // The layout may begin without another own turn, so either ends the wait, and the turn is
      // asked for again before a call.
      player.waitUntil([&] { return me.hasTurn() || player.sees("qiuqiu.count"); }, me.kLongHand);
      if (me.hasTurn()) me.play("qiuqiu.call");
    }
    player.wait(0.8s);
  }

  // Needs a layout of four tiles: the first two are one pair, the last two the other.
  std::array<std::string, 2> pointsOf(const std::vector<int>& layout) {
    return {std::to_string(rules::pairValue(layout[0], layout[1])),
            std::to_string(rules::pairValue(layout[2], layout[3]))};
  }

  TileHand& tiles() { return *ownView().tiles(); }
};

TEST_F(TilesJourney, TheTilesAreLaidOutByTappingAndSentExactlyAsShown) {
  me.join(QiuQiuSeat::kQiuQiu);
  table().arrangeNextHand({.dealer = me.seat(), .hands = {{me.seat(), {65, 43, 21, 11}}}});
  me.waitForTurn();
  // A tile's two digits are its pips, and the last digit of a pair's sum counts: 65 and 43 give
  // 18, so 8. After the tap below 65 goes with 21 instead, which gives 14, so 4.
  EXPECT_EQ(tiles().pointsShown(), (std::array<std::string, 2>{"8", "?"}));
  EXPECT_TRUE(player.sees("guide"));
  player.tap("hand.tile1");
  player.wait(0.3s);
  EXPECT_FALSE(player.sees("guide"));
  EXPECT_EQ(tiles().pointsShown(), (std::array<std::string, 2>{"4", "?"}));

  callUntilTheLayout();
  EXPECT_GE(std::stoi(player.reads("qiuqiu.seconds")), sandbox::QiuQiuTable::kArrangeSeconds - 1)
      << "the whole time is counted down";
  EXPECT_FALSE(player.sees("qiuqiu.light"));
  ASSERT_EQ(tiles().layout().size(), 4u);
  EXPECT_EQ(tiles().pointsShown(), pointsOf(tiles().layout()));
  const std::vector<int> proposed = tiles().layout();
  player.tap("hand.tile2");
  player.wait(0.3s);
  EXPECT_NE(tiles().layout(), proposed);
  EXPECT_EQ(tiles().pointsShown(), pointsOf(tiles().layout()));
  const std::vector<int> shown = tiles().layout();

  player.tap("qiuqiu.confirm");
  player.wait(0.2s);
  ASSERT_EQ(server.game.received<SwitchCard>().size(), 1u);
  EXPECT_EQ(server.game.received<SwitchCard>().back().mCards, shown);
  EXPECT_FALSE(player.sees("qiuqiu.count"));
  player.tap("hand.tile1");
  EXPECT_EQ(tiles().layout(), shown) << "the tiles are frozen once sent";
  player.waitUntil([&] { return table().hand()->round > sandbox::QiuQiuTable::kArranging; }, me.kLongHand);
  // Vectors compare in order, so the server must hold the same pairs and not just the same four
  // tiles.
  EXPECT_EQ(table().hand()->cards.at(me.seat()), shown);
}

TEST_F(TilesJourney, AFoldTakesTheGuideAway) {
  me.join(QiuQiuSeat::kQiuQiu);
  me.waitForTurn();
  EXPECT_TRUE(player.sees("guide"));
  me.play("qiuqiu.fold");
  player.wait(0.2s);
  EXPECT_FALSE(player.sees("guide"));
}

TEST_F(TilesJourney, WhenTheTimeRunsOutNothingIsSentAndAReconnectionGetsTheStepBack) {
  me.join(QiuQiuSeat::kQiuQiu);
  table().arrangeNextHand({.dealer = me.seat(), .hands = {{me.seat(), {44, 10, 55, 63}}}});
  callUntilTheLayout();
  const auto logins = server.game.received<protocol::LoginRoom>().size();
  server.game.dropAll();
  player.waitUntil([&] { return server.game.received<protocol::LoginRoom>().size() > logins; });
  player.waitFor("qiuqiu.count");
  EXPECT_EQ(tiles().layout().size(), 4u);
  EXPECT_TRUE(tiles().tapsAllowed());
  // Nothing is confirmed here, so the count has to go away by itself when the time is up.
  player.waitUntil([&] { return !player.sees("qiuqiu.count"); }, 20s);
  player.waitFor("qiuqiu.shown", me.kLongHand);
  EXPECT_THAT(server.game.received<SwitchCard>(), IsEmpty());
}

}  // namespace
}  // namespace qiuqiu
