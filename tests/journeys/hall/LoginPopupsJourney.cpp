/*
 * Checks the chain of popups that follows a login: the gift bag, notices, sign-in, wheel and
 * activities, then the guide or the screen a notification names. The constructor does not sign in,
 * so a test first sets the queue and the replies and then taps the login button. The queue travels
 * in the Config-load reply, and each popup's closing lets the next one come. The chips of the gift
 * are part of the account from the start but are held back on screen until the bag is dealt with.
 */
#include "journeys/hall/HallJourneyBase.h"
#include "sandbox/Bots.h"

namespace {

class LoginPopupsJourney : public HallJourneyBase {
 protected:
  LoginPopupsJourney() : HallJourneyBase("en") { queue({entry("registerReward")}); }

  static Json entry(const char* name, Json param = Json::object()) { return {{"name", name}, {"param", param}}; }
  static Json notice(const char* text) { return entry("notice", {{"content", text}}); }
  // Replaces the whole reply info, so a second call drops the entries of the first, the
  // constructor's bag included. It must run before the login.
  void queue(Json::Array entries) { server.web.faults["Config-load"].info = {{"pop", std::move(entries)}}; }

  void arriveAsReturningPlayer() {
    // Merged rather than assigned, so that a registerReward set earlier by the test stays in the
    // login reply.
    server.web.faults["/login.php"].info.merge({{"user", Json{{"isCreate", 0}}}});
    player.tap("login.guest");
    player.waitForPlace(app::kHallScene);
  }
};

TEST_F(LoginPopupsJourney, ANewPlayerOpensTheBagAndFollowsTheGuide) {
  player.tap("login.guest");
  player.waitFor("giftbag.newTitle");
  // The account already holds 50'000; the hall shows it less the gift of 20'000 until the bag
  // opens.
  EXPECT_EQ(player.reads("hall.chips"), "30k");

  player.tap("giftbag.open");
  // Checked right after the tap, while the chips still rise: the button comes later.
  EXPECT_FALSE(player.sees("giftbag.ok"));
  EXPECT_EQ(player.reads("giftbag.rising"), "+20k");
  EXPECT_EQ(player.reads("hall.chips"), "50k");
  EXPECT_EQ(player.reads("giftbag.amount"), "x 20000");
  player.tap("giftbag.ok");

  player.tap("guide.tile");
  EXPECT_EQ(tablesAsked(), "700/1");
  EXPECT_FALSE(player.sees("hall.guide"));
  EXPECT_EQ(qv().player.getMoney(), account().money);
}

TEST_F(LoginPopupsJourney, ABagClosedUnopenedStillGivesItsChips) {
  player.tap("login.guest");
  player.waitFor("giftbag.open");
  player.pressBack();
  EXPECT_EQ(player.reads("hall.chips"), "50k");
}

TEST_F(LoginPopupsJourney, TheGiftIsNotAddedToATotalThatHoldsItAlready) {
  player.tap("login.guest");
  player.waitFor("giftbag.open");
  // A total that arrives while the bag is open already includes the gift, so opening the bag must
  // leave 60k and not make it 80k.
  setBalances(60'000);
  player.tap("giftbag.open");
  player.tap("giftbag.ok");
  EXPECT_EQ(player.reads("hall.chips"), "60k");
}

TEST_F(LoginPopupsJourney, TheGiftIsAddedWhenNoBagWillCome) {
  server.web.faults["Config-load"].error = 28;
  player.tap("login.guest");
  player.waitUntil([this] { return player.reads("hall.chips") == "50k"; });
}

TEST_F(LoginPopupsJourney, AReturningPlayersPictureShowsOnceItHasCome) {
  const std::string picture = sandbox::stockAvatar(sandbox::kFemale, 1);
  server.web.faults["/login.php"].info = {{"registerReward", Json{{"giftImg", picture}}}};
  // The picture comes five seconds late, and the bag must be usable before that.
  server.web.faults["/img/" + picture].delay = 5s;
  arriveAsReturningPlayer();
  player.waitFor("giftbag.returnTitle");
  player.tap("giftbag.open");
  player.waitFor("giftbag.ok");
  EXPECT_FALSE(player.sees("giftbag.picture"));
  player.waitFor("giftbag.picture");
}

TEST_F(LoginPopupsJourney, EachPopupWaitsForTheOneBeforeAndUnusableEntriesAreSkipped) {
  // Four entries are passed over before "First": a notice without content, an unknown name, a
  // wheel whose route is emptied below, and an activity without an id.
  queue({entry("notice"), entry("mystery"), entry("turntable"), entry("activity"), notice("First"),
         entry("sign", {{"reward_info", 1}}), notice("Second")});
  qv().routes.openWheel.set({});
  int signIns = 0;
  qv().routes.openSignIn.set([&signIns](auto&&...) { ++signIns; });
  player.tap("login.guest");

  EXPECT_EQ(player.reads("popup.text"), "First");
  EXPECT_EQ(signIns, 0);
  player.tap("popup.ok");
  player.wait(2s);
  EXPECT_EQ(signIns, 1);
  EXPECT_FALSE(player.seesText("Second"));

  qv().bus.pushEvent(app::events::EVT_SYS_NOTICE);
  EXPECT_EQ(player.reads("popup.text"), "Second");
  EXPECT_FALSE(player.sees("hall.guide"));
  player.pressBack();
  player.waitFor("hall.guide");
}

TEST_F(LoginPopupsJourney, PopupsThatALobbyOrARoomCutsOffWaitForTheHall) {
  queue({notice("First"), notice("Second"), entry("registerReward")});
  player.tap("login.guest");
  player.waitFor("popup.text");
  // Without a room list the way to game 700 ends in its lobby instead of at a table, which cuts
  // off "First".
  qv().state.remove(app::Const::KEY_ROOM_LIST_INFO);
  sendTo(700);
  player.wait(1s);
  EXPECT_FALSE(qv().popups.isTopLevelPop());

  player.tap("lobby.back");
  EXPECT_EQ(player.reads("popup.text"), "Second");
  // The visit cuts off "Second" in turn, and the bag comes on the return to the hall.
  visitRoom();
  player.tap("giftbag.open");
  player.tap("giftbag.ok");
  EXPECT_EQ(qv().player.getMoney(), account().money);
}

// The wheel's way to the tables changes the place while the wheel is being swept away, and the popup after it waits.
TEST_F(LoginPopupsJourney, AfterTheWheelSendsThePlayerToATableTheNextPopupWaitsForTheHall) {
  queue({entry("turntable"), notice("After the wheel")});
  player.tap("login.guest");
  player.waitFor("wheel.go");
  visitRoom("wheel.go");
  EXPECT_EQ(player.reads("popup.text"), "After the wheel");
  player.tap("popup.ok");
  player.wait(1s);
  EXPECT_FALSE(qv().popups.isTopLevelPop());
}

TEST_F(LoginPopupsJourney, TheLaunchNotificationOpensItsScreenAfterThePopups) {
  phone.script().notification = R"({"to": "room", "gameid": "400"})";
  arriveAsReturningPlayer();
  player.waitFor("giftbag.open");
  EXPECT_EQ(tablesAsked(), "");
  player.pressBack();
  EXPECT_EQ(tablesAsked(), "400/1");
}

TEST_F(LoginPopupsJourney, ANotificationDoesNotRepeatALoginPopup) {
  std::vector<int> opened;
  // Closing at once lets the queue run to its end, where the notification would have its turn.
  qv().routes.openActivities.set([&opened](std::optional<int> id, const auto& onClosed) {
    opened.push_back(id.value());
    onClosed();
  });
  queue({entry("activity", {{"id", 3}})});
  phone.script().notification = R"({"to": "activity", "aid": "9"})";
  arriveAsReturningPlayer();
  player.wait(2s);
  // An activity has already been shown, so the notification's activity 9 is dropped.
  EXPECT_EQ(opened, std::vector{3});

  for (const char* notification : {R"({"to": "room", "gameid": ""})", R"({"to": "giftcode"})", "not json"}) {
    phone.script().notification = notification;
    qv().bus.pushEvent(app::events::EVT_PUSH);
  }
  // The three later notifications add one opening between them, with id -1, and ask for no table.
  EXPECT_EQ(opened, (std::vector{3, -1}));
  EXPECT_EQ(tablesAsked(), "");
}

}  // namespace
