/*
 * Drives the back key and the dialogs it meets through a simulated player, from the login scene or
 * from a small test room. The fixture replaces the route to the hall with a counter, so leaving a
 * room shows as a number and no hall is opened.
 */
#include "app/BaseScene.h"
#include "app/Const.h"
#include "app/Events.h"
#include "app/GameCatalogue.h"
#include "app/MyApp.h"
#include "app/RoomListNoMoneyPopup.h"
#include "app/Routes.h"
#include "support/app/Journey.h"
#include "ui/CommonPopup.h"

namespace app {
namespace {

constexpr int kGameId = 9900;

class TestRoom : public BaseScene {
 public:
  explicit TestRoom(bool inHand) : BaseScene("TestRoomScene"), inHand_(inHand) {}
  bool isInHand() const override { return inHand_; }

 private:
  bool inHand_;
};

// Nobody has signed in, so the connection is down throughout.
class BackKeyTest : public support::Journey {
 protected:
  BackKeyTest() {
    // The login button shows that start-up is over; only then is the hall route replaced.
    player.waitUntil([this] { return player.canTap("login.guest"); });
    qv().routes.enterHall.set([this] { ++hallEntries; });
  }

  void enterRoom(const Game::Leaving& leaving, bool inHand = false) {
    qv().games.add({.id = kGameId,
                    .roomName = "TestRoomScene",
                    .commands = &qv().games.buildingTable(kHallScene),
                    .leaving = leaving,
                    .makeRoom = [inHand] { return std::make_unique<TestRoom>(inHand); }});
    qv().app.enterRoom(kGameId, 1);
    player.waitForPlace("TestRoomScene");
  }

  // The pause gives the popup or scene time to react before the test looks.
  void pressBack() {
    player.pressBack();
    player.wait(0.3s);
  }

  int hallEntries = 0;
};

// Each press takes one layer: the spinner, then the popup, then the room. The room would wait for
// a reply, but with no connection it has to leave at once.
TEST_F(BackKeyTest, TakesTheSpinnerThenThePopupThenLeavesARoomThatCannotReply) {
  enterRoom({.waitsForReply = true});
  ui::show<ui::CommonPopup>({.text = "Hello"});
  qv().loading.show();

  pressBack();
  EXPECT_FALSE(player.sees("loading"));
  EXPECT_TRUE(player.sees("popup.ok"));
  pressBack();
  EXPECT_FALSE(player.sees("popup.ok"));
  EXPECT_EQ(hallEntries, 0);
  pressBack();
  EXPECT_EQ(hallEntries, 1);
  EXPECT_EQ(qv().consts.lastGameId, kGameId);
}

TEST_F(BackKeyTest, AsksAPlayerWhoIsInAHand) {
  enterRoom({.confirmSection = "DUMMY", .confirmKey = "EXIT_ROOM_TIP"}, true);
  pressBack();
  EXPECT_EQ(player.reads("popup.text"), poker::text("DUMMY", "EXIT_ROOM_TIP"));
  // The second press closes the question without leaving; the third brings it back for the answer.
  pressBack();
  EXPECT_EQ(hallEntries, 0);
  pressBack();
  // A double tap must still leave the room only once.
  player.doubleTap("popup.ok");
  EXPECT_EQ(hallEntries, 1);
}

TEST_F(BackKeyTest, SomeRoomsCloseTheOldestPopupUnlessItIsLocked) {
  enterRoom({.backKeyClosesOldestPopup = true});
  auto& oldest = ui::show<ui::Panel>(ui::PanelOptions{.name = "oldest", .backLocked = true});
  ui::show<ui::Panel>(ui::PanelOptions{.name = "newest"});
  // The locked panel is the oldest, so this press closes nothing, not even the newer panel.
  pressBack();
  EXPECT_EQ(qv().popups.getPopups().size(), 2u);

  qv().popups.addBackCanClosePopu(oldest, false);
  pressBack();
  EXPECT_FALSE(player.sees("oldest"));
  EXPECT_TRUE(player.sees("newest"));
}

TEST_F(BackKeyTest, EndsTheAppFromTheLoginSceneOnlyOnOk) {
  pressBack();
  player.tap("popup.cancel");
  player.wait(0.3s);
  EXPECT_FALSE(qv().director.hasEnded());
  pressBack();
  player.tap("popup.ok");
  // The director is asked only while the phone still runs.
  EXPECT_TRUE(!phone.isRunning() || qv().director.hasEnded());
}

TEST_F(BackKeyTest, TheNoMoneyDialogLeadsToTheShopOrOutOfTheRoom) {
  int shops = 0, exits = 0;
  qv().routes.openShop.set([&] { ++shops; });
  qv().bus.addListener(events::EXIT_ROOM, qv().lifetime, [&] { ++exits; });
  qv().app.gameId = 10300;
  ui::show<RoomListNoMoneyPopup>(RoomListNoMoneyPopup::RoomType);

  EXPECT_EQ(player.reads("popup.text"), poker::text("COMMON", "GOLD_NOT_ENOUCH"));
  player.tap("popup.cancel");
  // After a cancel and this double tap, the exit and the shop must each have been counted once.
  player.doubleTap("popup.shop");
  player.wait(0.3s);
  EXPECT_EQ(exits, 1);
  EXPECT_EQ(shops, 1);
  EXPECT_FALSE(qv().popups.isTopLevelPop());
}

}  // namespace
}  // namespace app
