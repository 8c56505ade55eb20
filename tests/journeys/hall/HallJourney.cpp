/*
 * Signs a guest in and checks what the hall shows, which requests it makes and how it copes with
 * failed, stale or malformed replies. Replies are prepared by command in server.web.faults, mostly
 * ahead of the sign-in or visit that triggers the request. The tests then tap or push events on
 * the bus, and read the screen, the counted calls or the noted table requests. visitRoom() is the
 * usual way to leave the hall and enter it anew.
 */
#include "app/Util.h"
#include "journeys/hall/HallJourneyBase.h"
#include "ui/Audio.h"

namespace {

class HallJourney : public HallJourneyBase {
 protected:
  HallJourney() : HallJourneyBase("th") {}

  // Has to run before the sign-in that fetches the switches. Names not given are missing from the
  // reply, not sent as 0.
  void switchOn(const Names& switches) {
    Json info = Json::object();
    for (const std::string& name : switches) info.set(name, 1);
    server.web.faults["Config-switchs"].reply = info;
  }

  float fromRightEdge(std::string_view name) { return engine::screen().right() - player.waitFor(name).x(); }
};

TEST_F(HallJourney, OnlyTheFirstEntryIntroducesThePlayer) {
  phone.script().notification = R"({"notifyid": 7, "date": "today"})";
  player.signInAsGuest();
  EXPECT_EQ(player.reads("hall.name"), account().name);
  EXPECT_EQ(qv().player.getMoney(), account().money);
  EXPECT_EQ(phone.ports.audio.music(), Audio::LOBBY_MUSIC);
  EXPECT_EQ(server.web.calls("Config-switchs").at(0)["field"].size(), 16u);
  EXPECT_EQ(server.web.calls("Push-uploadData").at(0), (Json{{"id", 7}, {"date", "today"}}));
  EXPECT_EQ(server.web.calls("Push-updateToken").at(0)["gid"].asInt(), account().gid);

  // The money tree is asked for again at the next entry, so its count is taken before the visit
  // and must rise by one, while the commands in the loop below must stay at a single call.
  const auto trees = callsOf("NewMoneyTree-basicInfo");
  account().money = 123'000;
  visitRoom("tile.gaple");

  EXPECT_EQ(player.reads("hall.chips"), "123k");
  EXPECT_EQ(phone.ports.audio.music(), Audio::LOBBY_MUSIC);
  EXPECT_EQ(callsOf("NewMoneyTree-basicInfo"), trees + 1);
  for (const char* command : {"Config-load", "Config-switchs", "Room-getAllRoomList", "Push-updateToken",
                              "Push-uploadData", "Grade-winGradeConfig"}) {
    EXPECT_EQ(callsOf(command), 1u) << command;
  }
  EXPECT_EQ(server.game.received<protocol::ServerLogin>().size(), 1u);
}

TEST_F(HallJourney, CataloguesAreFetchedAgainOnlyWhenTheyAreStaleOrUnreadable) {
  // Returns the total since the test began, not the calls of one restart: it stays at 1 while the
  // stored list serves, then reaches 2 after the unreadable list and 3 after the new version. The
  // version stored at the end is "newer" followed by the market "th".
  const auto fetchesAfterRestart = [this] {
    phone.restart();
    player.signInAsGuest();
    return callsOf("Room-getAllRoomList");
  };
  player.signInAsGuest();
  EXPECT_EQ(fetchesAfterRestart(), 1u);
  EXPECT_EQ(callsOf("Gift-config"), 1u);
  qv().state.putString(app::Const::KEY_ROOM_LIST_INFO, "{broken");
  EXPECT_EQ(fetchesAfterRestart(), 2u);
  server.web.faults["Config-load"].info = {{"version", Json{{"roomlist", "newer"}}}};
  EXPECT_EQ(fetchesAfterRestart(), 3u);
  EXPECT_EQ(qv().state.getString(app::Const::KEY_ROOM_LIST_VERSION), "newerth");
}

TEST_F(HallJourney, FavouritesMoveUpBehindTheFirstGameAndTheGoldLobby) {
  Json listed = Json::array();
  for (const int gameId : {700, 800, 10000, 77, 400, 600, 1300}) listed.push({{"gameid", gameId}});
  server.web.faults["/login.php"].info = {{"game_list", listed}};
  // With 25, texas already stands in front; with 9, dice is still behind "more". After one choice
  // of dice and a new entry, dice takes qiuqiu's place.
  qv().state.putInt("KEY_MY_GAME_ITEM_400", 25);
  qv().state.putInt("KEY_MY_GAME_ITEM_600", 9);
  player.signInAsGuest();
  EXPECT_EQ(namesStarting("tile."), (Names{"gaple", "gold", "texas", "qiuqiu", "more"}));

  player.tap("tile.more");
  EXPECT_FALSE(player.sees("rooms.hundred"));
  player.tap("tile.dice");
  EXPECT_EQ(tablesAsked(), "600/2");
  EXPECT_FALSE(player.sees("ItemPopup"));

  visitRoom();
  EXPECT_EQ(namesStarting("tile."), (Names{"gaple", "gold", "texas", "dice", "more"}));
}

TEST_F(HallJourney, EveryGameOfTheLongestListCanBeReached) {
  player.signInAsGuest();
  player.tap("tile.more");
  player.wait(0.5s);
  const engine::Rect lastTile = player.waitFor("tile.hundred").worldBox();
  // If the screen cut the tile off above or below, the intersection would be lower than the tile
  // itself.
  EXPECT_EQ(engine::screen().intersection(lastTile).size.height, lastTile.size.height);
  EXPECT_LT(lastTile.right(), engine::screen().right());
  player.tap("popup.close");
  player.tap("tile.more");
  player.wait(0.5s);
  player.tapAt({60, 360});
  EXPECT_FALSE(player.sees("ItemPopup"));
}

TEST_F(HallJourney, QuickStartPicksALevelByTheBalance) {
  player.signInAsGuest();
  // Level 1 takes balances above 0 up to 5000, level 2 above 1000 up to 8000, and level 3 above
  // 7000 without an upper end, but it is closed. So 1000 still gives level 1, and 2000 fits two
  // levels and gives the higher. 9000 fits just the closed one: game 400 falls back to level 1,
  // game 600 gets level 3.
  storeLevels({400, 600, 10300, 10600, 11300}, {{100, 0, 5000}, {500, 1000, 8000}, {900, 7000, -1, 0}});
  const struct {
    int gameId;
    std::int64_t balance;
    std::string asked, shown;
  } cases[] = {
      {400, 100, "400/1", "hall.shop"},        {400, 99, "", "RoomListNoMoneyPopup"},
      {400, 1000, "400/1", "hall.shop"},       {400, 2000, "400/2", "hall.shop"},
      {400, 9000, "400/1", "hall.shop"},       {600, 2000, "600/1", "hall.shop"},
      {600, 9000, "600/3", "hall.shop"},       {700, 9000, "", "RoomListNoMoneyPopup"},
      {10400, 2000, "", "hall.shop"},          {10300, 2000, "10300/2", "hall.shop"},
      {10600, 99, "", "RoomListNoMoneyPopup"}, {11300, 99, "", "RoomListNoMoneyPopup"},
      {10300, 99, "", "GoldLobbyScene"},
  };
  for (const auto& [gameId, balance, asked, shown] : cases) {
    SCOPED_TRACE(base::fill("game %d with %d", gameId, balance));
    // The other currency is set to a million, so a check against the wrong one would show: 99 gold
    // must still be too little.
    gameId > 10000 ? setBalances(1'000'000, balance) : setBalances(balance, 1'000'000);
    sendTo(gameId);
    EXPECT_EQ(tablesAsked(), asked);
    EXPECT_TRUE(player.sees(shown));
    EXPECT_EQ(qv().popups.isTopLevelPop(), shown.ends_with("Popup"));
    player.closePopups();
  }
}

TEST_F(HallJourney, ATapWithoutAConnectionReconnectsAndTheNextOneAsks) {
  player.signInAsGuest();
  qv().socket.disconnect();
  player.tap("tile.gaple");
  player.waitUntil([] { return qv().socket.isConnected(); }, 2s);
  // tablesAsked() reports the requests since its last call, so this empty answer covers the tap
  // and the next one covers sendTo() alone.
  EXPECT_EQ(tablesAsked(), "");
  sendTo(std::nullopt);
  EXPECT_EQ(tablesAsked(), "700/1");
}

TEST_F(HallJourney, WithoutARoomListATileOpensItsLobbyIfItHasOne) {
  player.signInAsGuest();
  qv().state.putString(app::Const::KEY_ROOM_LIST_INFO, "{broken");
  sendTo(1300);
  EXPECT_TRUE(player.canTap("tile.gaple"));

  player.tap("tile.gaple");
  player.tap("lobby.level.2");
  EXPECT_EQ(tablesAsked(), "700/2");
}

TEST_F(HallJourney, TheBottomBarComesBackToItsPlaceAfterLobbyUponLobby) {
  player.signInAsGuest();
  const engine::Vec2 rest = player.waitFor("hall.shop").position();
  player.tap("rooms.gaple");
  sendTo(10000);
  player.pressBack();
  player.wait(1s);
  EXPECT_EQ(qv().app.name, app::kHallScene);
  EXPECT_EQ(player.waitFor("hall.shop").position(), rest);
}

TEST_F(HallJourney, HeaderIconsFollowTheSwitchesAndCloseUpToTheRight) {
  switchOn({"chipTree", "activityIcon", "pointshop", "videoAds", "firstPay"});
  player.signInAsGuest();
  float expected = 105;
  for (const char* icon : {"hall.moneyTree", "hall.activity", "hall.pointsMall", "hall.video", "hall.treeInvite"}) {
    // std::exchange() hands out the current value and stores the next: 105, 229, 353, 477, 601. A
    // hidden icon that kept its space would break this row.
    EXPECT_EQ(fromRightEdge(icon), std::exchange(expected, expected + 124)) << icon;
  }
  for (const char* icon : {"hall.activityNews", "hall.agent", "hall.lottery", "hall.slot"})
    EXPECT_FALSE(player.sees(icon));

  EXPECT_TRUE(player.sees("hall.firstPay"));
  qv().consts.isFirstPay = false;
  qv().bus.pushEvent(app::events::EVT_NEW);
  EXPECT_FALSE(player.sees("hall.firstPay"));
}

TEST_F(HallJourney, BadgesShowTheNewsUntilItIsLookedAt) {
  switchOn({"lottery", "chipTree", "grade"});
  // The red points of Config-load can now arrive before the switches, so the badges must also
  // reach icons that appear later.
  server.web.faults["Config-switchs"].delay = 0.5s;
  server.web.faults["Config-load"].info = {
      {"redPoint", Json{{"message", "1"}, {"faq", 1}, {"acceptMoney", 1}, {"lottery", 1}, {"shop", 1}}}};
  server.web.faults["Task-unclaimed"].reply = Json{{"unclaimed", 2}};
  server.web.faults["NewMoneyTree-basicInfo"].reply = Json{{"redPoint", 1}};
  qv().routes.openFeedback.set([] {});
  qv().routes.openLottery.set([] {});
  qv().routes.openMoneyTree.set([](app::Currency) {});
  // Calls back at once, as if the tasks had been opened and closed. The hall then learns the
  // unclaimed number anew, which is why that reply is changed to 0 before the taps.
  qv().routes.openTasks.set([](const auto& onClosed) { onClosed(); });
  player.signInAsGuest();
  EXPECT_EQ(namesStarting("badge."),
            (Names{"messages", "tasks", "friends", "feedback", "settings", "shop", "hot", "lottery", "moneyTree"}));

  server.web.faults["Task-unclaimed"].reply = Json{{"unclaimed", 0}};
  for (const char* button : {"hall.tasks", "hall.feedback", "hall.lottery", "hall.moneyTree"}) player.tap(button);
  EXPECT_EQ(namesStarting("badge."), (Names{"messages", "friends", "settings", "shop", "hot"}));
  EXPECT_EQ(qv().consts.faqPoint, 0);
}

TEST_F(HallJourney, MusicSwitchedOffInARoomStaysOffInTheHall) {
  player.signInAsGuest();
  // Lets the server answer the table request, which the base class leaves unanswered; otherwise
  // the tap would not lead into a room.
  server.game.faults.ignored.clear();
  player.tap("tile.gaple");
  player.tap("room.menu");
  player.wait(0.5s);
  player.tap("switch.on");
  player.tap("menu.back");
  player.waitFor("hall.shop");
  phone.goToBackground();
  phone.returnAfter(1s);
  EXPECT_FALSE(phone.ports.audio.isMusicPlaying());
}

TEST_F(HallJourney, AnAdvertPaysOnceAndTheNextMustWait) {
  player.signInAsGuest();
  for (int advert = 0; advert < 2; ++advert) {
    app::Util::playVideoAd();
    // Waits for the first reward call, then for the second. The balance must read the same after
    // both, so the second call has paid nothing.
    player.waitUntil([&] { return std::cmp_greater(callsOf("Activity-watchAdsVideoReward"), advert); });
    player.wait(0.5s);
    EXPECT_EQ(player.reads("hall.chips"), "51k");
  }
}

TEST_F(HallJourney, FailedSwitchesAreAskedForAgainAtTheNextEntry) {
  server.web.faults["Config-switchs"] = {.error = 7, .times = 1};
  player.signInAsGuest();
  visitRoom();
  visitRoom();
  // Three entries make two calls: the first fails, the second asks again and succeeds, and the
  // third has no need to ask.
  EXPECT_EQ(callsOf("Config-switchs"), 2u);
  EXPECT_EQ(callsOf("Config-load"), 2u);
}

TEST_F(HallJourney, RepliesOfTheWrongShapeLeaveTheHallUsableAndTheBalancesAlone) {
  player.signInAsGuest();
  // The bodies range from no JSON at all to a well-formed reply whose fields have wrong types or
  // extreme numbers. Each one is set for all the commands below.
  for (const char* body :
       {"<html>", R"({"ret":0})", R"({"ret":0,"info":7})", R"({"ret":0,"info":[[1],"x"]})",
        R"({"ret":0,"info":{"version":3,"pop":[4,{"name":[]},{"name":"notice","param":{"content":{}}}],"redPoint":"x",
            "money":"much","gold":[],"rankList":[3,{"gold":-9223372036854775808,"name":[]}],"list":{"700":[1,[]],
            "10300":[[]]},"map":{"level":-4,"least_take":1e99},"a":9223372036854775807,"b":9223372036854775807}})"}) {
    SCOPED_TRACE(body);
    for (const char* command : {"Config-load", "Config-switchs", "Room-getAllRoomList", "Task-unclaimed", "User-info",
                                "NewMoneyTree-basicInfo", "User-goldRank", "Room-getOnline"}) {
      server.web.faults[command].body = body;
    }
    // Marks the configuration as not yet fetched; otherwise the visit would not ask for it again
    // and the broken replies would go unread.
    qv().consts.isGetConfig = false;
    qv().player.setIsCreate(0);
    visitRoom();
    qv().bus.pushEvent(app::events::EVT_REQUEST_USERINFO);
    for (const char* way : {"rooms.gaple", "tile.gold"}) {
      player.tap(way);
      player.wait(1s);
      player.tap("lobby.back");
    }
    EXPECT_EQ(qv().player.getMoney(), account().money);
    EXPECT_EQ(qv().player.getGold(), account().gold);
  }
}

}  // namespace
