/*
 * Follows the player in and out of scenes: what is offered after a visit to a room, how the back
 * key and the server's replies lead out of one, and what an error does. The tests share the app's
 * global state, so the order of steps within each matters, as counts of offers and the current
 * scene carry over from one step to the next. Most cases use release settings, and DebugScenes
 * repeats the error case with DEBUG on.
 */
#include "app/LeaveRoom.h"
#include "app/Screen.h"
#include "app/SignedIn.h"
#include "app/UpdateScene.h"
#include "app/Util.h"
#include "base/Digest.h"
#include "protocol/messages/Connection.h"
#include "protocol/messages/Room.h"

namespace app {
namespace {

using protocol::ExitRoom;

class Scenes : public SignedIn {
 protected:
  using SignedIn::SignedIn;

  // Whether the rating prompt followed.
  bool comeBackFromARoom(std::int64_t before, std::int64_t after) {
    // The result is simply whether a popup is on top, so one left from an earlier visit would be
    // mistaken for a new offer.
    qv().popups.removeAllPopup();
    qv().consts.hasEnterRoom = true;
    // A visit counts as won when the money afterwards exceeds this amount.
    qv().consts.preToRoom = before;
    qv().player.setMoney(after);
    static_cast<BaseScene*>(qv().director.runningScene())->outRoomLogic();
    return qv().popups.isTopLevelPop();
  }

  void throwInACallback() {
    phone.onProblem = [](const std::string&) {};
    // Throws from an engine callback, not from the test itself, so the app's own error handling is
    // what catches it. The wait lets the callback run.
    engine::after(qv().lifetime, 0s, [] { throw std::runtime_error("out of cards"); });
    player.wait(0.1s);
  }
};

TEST_F(Scenes, TheRatingIsOfferedAfterTheFirstTwoWinningVisitsOfADay) {
  qv().consts.isShowGradeWin = true;
  EXPECT_FALSE(comeBackFromARoom(100, 100));
  // A gain from a starting balance of 0 does not count as a win here.
  EXPECT_FALSE(comeBackFromARoom(0, 100));
  EXPECT_TRUE(comeBackFromARoom(100, 200));
  EXPECT_TRUE(comeBackFromARoom(100, 200));
  EXPECT_FALSE(comeBackFromARoom(100, 200));

  // Enough to reach the next day, when the offers begin again.
  phone.ports.clock.advance(12h);
  ASSERT_TRUE(comeBackFromARoom(100, 200));
  EXPECT_TRUE(player.seesText("Give 5 star get free 100 chips!"));
  player.tap("popup.ok");
  EXPECT_EQ(server.web.calls("Grade-reward").size(), 1);
  // The 200 set by the helper has been replaced by the server's balance.
  EXPECT_EQ(qv().player.getMoney(), account().money);
  EXPECT_THAT(phone.ports.opener.opened, testing::ElementsAre(qv().consts.fansURL));
  // Once accepted, the prompt is not shown again that day, though only one of the two offers was
  // used.
  EXPECT_FALSE(comeBackFromARoom(100, 200));
}

TEST_F(Scenes, AWinningVisitOffersToShareTheWinWhileTheDayHasSharesLeftButNotOnTheWayToTheGoldLobby) {
  const auto sharesTaken = [] {
    // The key joins the local date and the player's id, so the count starts afresh each day and
    // for each player.
    return qv().state.getInt(base::md5Hex(Util::localDate() + "##gameShare##" + std::to_string(qv().player.getUid())));
  };
  std::vector<std::int64_t> offered;
  qv().routes.openGameShare.set([&](std::int64_t winMoney) { offered.push_back(winMoney); });
  qv().consts.gameShareTimes = 2;
  qv().consts.isShowGradeWin = true;
  qv().app.name = kGoldLobbyScene;
  EXPECT_FALSE(comeBackFromARoom(100, 200));
  // The visit is used up even though nothing was offered, so the win is not brought up later in
  // the hall.
  EXPECT_FALSE(qv().consts.hasEnterRoom);

  qv().app.name = kHallScene;
  ASSERT_TRUE(comeBackFromARoom(100, 200));
  EXPECT_EQ(sharesTaken(), 0);
  EXPECT_TRUE(offered.empty()) << "the share waits for the rating prompt";
  player.tap("popup.cancel");
  EXPECT_EQ(sharesTaken(), 1);

  // Without the rating prompt the share opens at once: 350 after 100 offers 250. The next win
  // finds both of the day's shares taken and offers nothing.
  qv().consts.isShowGradeWin = false;
  comeBackFromARoom(100, 350);
  comeBackFromARoom(100, 900);
  EXPECT_EQ(sharesTaken(), 2);
  EXPECT_THAT(offered, testing::ElementsAre(100, 250));
}

TEST_F(Scenes, TheBackKeyEndsTheSpinnerThenAsksAPlayerInAHandBeforeLeaving) {
  connect();
  enterRoom({.id = kGame, .leaving = {.confirmSection = "DUMMY", .confirmKey = "EXIT_ROOM_TIP"}}).inHand = true;
  qv().loading.show();
  player.pressBack();
  // The first press only hides the spinner; it takes a second to ask about leaving.
  EXPECT_FALSE(qv().loading.isVisible() || qv().popups.isTopLevelPop());

  player.pressBack();
  player.tap("popup.cancel");
  player.wait(1s);
  EXPECT_TRUE(qv().app.isInRoom());
  player.pressBack();
  // The second tap must not send another exit.
  player.doubleTap("popup.ok");
  EXPECT_EQ(std::tuple(qv().app.name, qv().consts.lastGameId), std::tuple(kHallScene, kGame));
  EXPECT_EQ(server.game.received<ExitRoom>().size(), 1);

  player.pressBack();
  player.tap("popup.ok");
  EXPECT_TRUE(qv().director.hasEnded());
}

TEST_F(Scenes, ARoomThatWaitsForTheExitReplyLetsGoWhenNoneComes) {
  connect();
  enterRoom({.id = kGame, .leaving = {.waitsForReply = true}});
  player.pressBack();
  // Still waiting at 4.5 seconds and out within one more, so the limit lies between 4.5 and 5.5
  // seconds.
  player.wait(4.5s);
  EXPECT_TRUE(qv().app.isInRoom());
  player.waitForPlace(kHallScene, 1s);
  EXPECT_EQ(server.game.received<ExitRoom>().size(), 1);
}

// Each press sends the exit again, but the wait ends as it would after the first.
TEST_F(Scenes, ARoomThatWaitsForTheExitReplyLetsGoWhenNoneComesThoughTheBackKeyIsPressedAgain) {
  constexpr base::Seconds kLastPressBeforeTheEnd = 1s;
  connect();
  enterRoom({.id = kGame, .leaving = {.waitsForReply = true}});
  const base::Seconds first = phone.ports.clock.now();
  int presses = 0;
  // The loop relies on each press moving the clock. It stops a second before the limit; had a
  // press restarted the wait, the player would still be in the room when the check below gives up.
  while (phone.ports.clock.now() - first < kExitReplyWait - kLastPressBeforeTheEnd) {
    player.pressBack();
    ++presses;
  }
  EXPECT_TRUE(qv().app.isInRoom());
  player.waitForPlace(kHallScene, 2 * kLastPressBeforeTheEnd);
  EXPECT_GT(presses, 2);
  EXPECT_EQ(server.game.received<ExitRoom>().size(), presses);
}

TEST_F(Scenes, ARoomThatWaitsForTheExitReplyIsLeftAtOnceWhenTheConnectionIsDown) {
  connect();
  enterRoom({.id = kGame, .leaving = {.waitsForReply = true}});
  player.pressBack();
  EXPECT_TRUE(qv().app.isInRoom());
  qv().socket.disconnect();
  // No reply can come over a lost connection, so this press leaves without waiting.
  player.pressBack();
  EXPECT_EQ(qv().app.name, kHallScene);
}

TEST_F(Scenes, ALoginThatCrossesTheExitOfARoomSeatsThePlayerNowhere) {
  using protocol::ServerLoginReply;
  connect();
  enterRoom({.id = kGame, .leaving = {.waitsForReply = true}});
  player.pressBack();
  ASSERT_TRUE(qv().app.isInRoom());
  // A new connection's login went out before the exit, and its answer comes after it.
  serverSends(ServerLoginReply{ServerLoginReply::kStillSeated, 1, kGame, "hall", 1, 3});
  EXPECT_TRUE(server.game.received<protocol::LoginRoom>().empty());
  // The reply shows that the server still has the player seated, so the exit is sent again instead
  // of a login to the table.
  EXPECT_EQ(server.game.received<ExitRoom>().size(), 2);
  EXPECT_TRUE(qv().app.isInRoom());
  serverSends(ServerLoginReply{ServerLoginReply::kNotSeated, 0, kGame, "hall", 1, 3});
  // The not-seated answer serves as the exit reply: the player goes to the hall and no new table
  // is requested.
  EXPECT_TRUE(server.game.received<protocol::GetTable>().empty());
  EXPECT_EQ(qv().app.name, kHallScene);
}

TEST_F(Scenes, AWatchedVideoAddsItsChips) {
  server.web.faults["Activity-watchAdsVideoReward"].reply =
      sandbox::Reply(base::Json{{"addMoney", 50}, {"money", 5050}});
  Util::playVideoAd();
  player.waitUntil([] { return qv().player.getMoney() == 5050; });
}

TEST_F(Scenes, ARoomThatCannotBeBuiltLeavesThePlayerWhereTheyWere) {
  // Fails after a room object already exists, so entering must change the name, game and table
  // only once the room is built.
  qv().games.add({.id = kGame, .hasGoldVariant = true, .makeRoom = []() -> std::unique_ptr<BaseScene> {
                    const Room halfBuilt("BrokenRoomScene");
                    throw std::runtime_error("no felt");
                  }});
  EXPECT_THROW(qv().app.enterRoom(kGoldGameOffset + kGame, 3), std::runtime_error);
  EXPECT_EQ(std::tuple(qv().app.name, qv().app.gameId, qv().app.tid), std::tuple(kHallScene, 0, 0));
}

TEST_F(Scenes, AReleaseBuildReportsAnErrorAndGoesOn) {
  throwInACallback();
  EXPECT_EQ(qv().app.name, kHallScene);
  EXPECT_THAT(phone.nativeCalls().calls().back().values().encode(), testing::HasSubstr("out of cards"));
}

TEST_F(Scenes, TheUpdateSceneTakesThePlaceOfTheHallAndShowsNothing) {
  qv().app.enterScene([] { return std::make_unique<UpdateScene>(qv().update); });
  phone.step();
  EXPECT_THAT(player.all([](const engine::Node& node) { return node.width() > 0; }), testing::IsEmpty());
}

TEST(Screens, OnlyOnesWiderThanSixteenToNineAreLarge) {
  // At a height of 1080, a width of 1920 is exactly sixteen to nine and not yet large.
  for (const auto& [width, large] : {std::pair{1920, false}, {2160, true}, {1440, false}}) {
    support::World phone({.window = {width, 1080}});
    phone.launch();
    EXPECT_EQ(CONFIG_ISLARGE_WIDTH(), large) << width;
  }
}

class DebugScenes : public Scenes {
 protected:
  DebugScenes() : Scenes({.config = {{"DEBUG", 1}}}) {}
};

TEST_F(DebugScenes, AnErrorShowsTheErrorSceneWhoseBackKeyEndsTheApp) {
  throwInACallback();
  // The message is followed by a line break and further text, so only the beginning is compared.
  EXPECT_THAT(player.reads("error.report"), testing::StartsWith("out of cards\n"));
  player.pressBack();
  EXPECT_TRUE(qv().director.hasEnded());
}

}  // namespace
}  // namespace app
