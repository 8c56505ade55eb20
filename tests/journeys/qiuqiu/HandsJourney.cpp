/*
 * Taps from the hall through the lobby into a QiuQiu room, opens both help popups, plays three
 * hands with followHand, which compares the screen with the server at the turns, and leaves again
 * by the room's menu.
 */
#include "QiuQiuJourney.h"

namespace qiuqiu {
namespace {

TEST_F(QiuQiuJourney, FromTheHallThroughSeededHandsAndBackToTheLobby) {
  player.tap("tile.more");
  player.tap("rooms.qiuqiu");
  player.waitForPlace("QiuqiuLobbyScene");
  player.tap("lobby.level.1");
  player.waitForPlace("QiuqiuRoomScene");
  player.waitUntil([&] { return !player.reads("qiuqiu.blinds").empty(); });
  // The menu opens the chart of hands.
  player.tap("room.menu");
  EXPECT_TRUE(player.seesText(poker::text("QIUQIU", "CARDTYPE_TEXT")));
  player.closePopups();
  // The button at the top right shows the rules.
  player.tap("qiuqiu.rules");
  player.waitFor("RulePopup");
  player.closePopups();

  int turns = 0;
  for (int hand = 0; hand < 3; ++hand) {
    // Turns are counted across the hands, so the fifth, the tenth and so on fold and the others
    // call.
    followHand([&] { player.tap(++turns % 5 == 0 ? "qiuqiu.fold" : "qiuqiu.call"); });
  }
  EXPECT_GE(turns, 3);
  EXPECT_EQ(sent().size(), static_cast<std::size_t>(turns));
  EXPECT_THAT(player.tips(), IsEmpty());

  player.tap("room.menu");
  player.tap("menu.back");
  player.waitForPlace("QiuqiuLobbyScene");
}

}  // namespace
}  // namespace qiuqiu
