/*
 * Plays visits to the game lobbies and the gold lobby as a signed-in guest and checks what the
 * tiles show and which tables are asked for. A test usually enters a lobby, calls storeLevels to
 * replace its levels, then taps and compares tablesAsked with "game/level" pairs. Reading
 * tablesAsked also uses up what it returns, so each check covers the taps since the last one. The
 * gold fixtures build on the plain one and change the market, which decides the games behind the
 * tabs and how gold is written.
 */
#include "journeys/hall/HallJourneyBase.h"

namespace {

class LobbyJourney : public HallJourneyBase {
 protected:
  explicit LobbyJourney(const char* market = "en") : HallJourneyBase(market) { player.signInAsGuest(); }

  // The part is looked up inside the tile because all tiles use the same part names. The tile is
  // waited for, but the part must already be in it.
  std::string onTile(int number, std::string_view part) {
    return player.waitFor(base::fill("lobby.level.%d", number)).find(part)->shownText();
  }
};

TEST_F(LobbyJourney, ATileShowsItsLevelAndAsksForItsTable) {
  player.tap("rooms.gaple");
  EXPECT_EQ(qv().app.name, "GapleLobbyScene");
  storeLevels({700}, {{1500, 0, -1}, {50'000, 0, -1}, {1'000'000, 0, -1}});
  EXPECT_EQ(onTile(1, "level.stake"), "1.5k");
  EXPECT_EQ(onTile(3, "level.stake"), "1m");
  EXPECT_EQ(onTile(2, "level.carry"), "Min 50k");
  EXPECT_NEAR(std::stoi(onTile(1, "level.online")), 275, 25);

  // The guest can afford the 50'000 of level 2 but not the 1'000'000 of level 3, so the second tap
  // opens a popup and asks for no table.
  player.tap("lobby.level.2");
  EXPECT_EQ(tablesAsked(), "700/2");
  player.tap("lobby.level.3");
  EXPECT_EQ(tablesAsked(), "");
  player.waitFor("RoomListNoMoneyPopup");
}

TEST_F(LobbyJourney, QuickStartTakesTheFirstLevelThatSuitsTheChips) {
  player.tap("rooms.gaple");
  // The second and third numbers are the range of chips a level suits, with -1 for no upper end.
  // 1000 lies in the first two ranges and takes level 1; 1001 is past the first; 3000 lies in the
  // last two and takes level 2; 5001 leaves level 3. 9 lies in none and falls back to level 1.
  storeLevels({700}, {{0, 500, 1000}, {0, 1000, 5000, 0}, {0, 2000, -1}});
  for (const auto& [chips, asked] :
       {std::pair{1000, "700/1"}, {1001, "700/2"}, {3000, "700/2"}, {5001, "700/3"}, {9, "700/1"}}) {
    setBalances(chips);
    EXPECT_EQ(player.reads("mini.chips"), std::to_string(chips));
    player.tap("lobby.quick");
    EXPECT_EQ(tablesAsked(), asked) << chips;
  }
}

TEST_F(LobbyJourney, ANewListReplacesTheTilesAndLeavesTheQuickButtonWhereItIs) {
  player.tap("rooms.gaple");
  player.wait(1s);
  const engine::Vec2 rest = player.waitFor("lobby.quick").position();
  storeLevels({700}, std::vector<Level>(7, {0, 0, -1}));
  player.wait(1s);
  EXPECT_EQ(namesStarting("lobby.level."), (Names{"1", "2", "3", "4", "5", "6", "7"}));
  EXPECT_EQ(player.waitFor("lobby.quick").position(), rest);

  // A drag that begins on a tile must scroll the list and not count as a tap on that tile.
  player.drag("lobby.level.5", {640, 600});
  EXPECT_EQ(tablesAsked(), "");
  player.tap("lobby.level.7");
  EXPECT_EQ(tablesAsked(), "700/7");
}

TEST_F(LobbyJourney, ALobbyWithoutLevelsCanBeLeft) {
  // The stored list has to go as well as the reply, or the lobby would still have levels to show.
  qv().state.remove(app::Const::KEY_ROOM_LIST_INFO);
  server.web.faults["Room-getAllRoomList"].error = 7;
  player.tap("rooms.gaple");
  player.tap("lobby.back");
  EXPECT_EQ(qv().app.name, app::kHallScene);
  EXPECT_EQ(qv().app.gameId, 0);
}

TEST_F(LobbyJourney, ARefusedQuickStartOfAnotherGameDoesNotMisleadTheLobby) {
  player.tap("rooms.gaple");
  storeLevels({700}, {{0, 0, -1}});
  sendTo(400);
  player.tap("popup.cancel");
  // The refused request was for game 400; the tile must still ask for the lobby's own game, 700.
  player.tap("lobby.level.1");
  EXPECT_EQ(tablesAsked(), "700/1");
}

TEST_F(LobbyJourney, ARoomLeadsBackToWhereItWasEnteredFrom) {
  player.tap("rooms.texas");
  visitRoom("lobby.level.1");
  EXPECT_EQ(qv().app.name, "TexasLobbyScene");
  EXPECT_EQ(qv().consts.lastGameId, 0);

  player.pressBack();
  visitRoom("tile.texas");
  EXPECT_EQ(qv().app.name, app::kHallScene);
}

class GoldLobbyJourney : public LobbyJourney {
 protected:
  explicit GoldLobbyJourney(const char* market = "th") : LobbyJourney(market) {}
};

TEST_F(GoldLobbyJourney, EachTabOffersItsFirstThreeLevelsForGold) {
  // The counts are added up, the text "5" included: 12 + 0 + 5 = 17.
  server.web.faults["Room-getOnline"].reply = Json{{"1", 12}, {"2", 0}, {"3", "5"}};
  // This market writes gold in hundredths, so 150 reads as 1.5.
  setBalances(0, 150);
  player.tap("tile.gold");
  EXPECT_EQ(player.reads("gold.balance"), "1.5");
  player.waitUntil([this] { return player.reads("gold.online") == "17"; });

  player.tap("gold.tab.2");
  EXPECT_EQ(server.web.calls("Room-getOnline").back()["gid"].asInt(), 10500);
  storeLevels({10500, 11300}, {{150, 0, -1}, {151, 0, -1}, {0, 0, -1, 0}, {0, 0, -1}});
  EXPECT_EQ(namesStarting("lobby.level."), (Names{"1", "2", "3"}));
  EXPECT_EQ(onTile(1, "level.stake"), "1.5");

  // Four taps make two requests: the locked tile asks for nothing, and level 2 costs 151, one more
  // than the 150 held.
  player.tap("gold.hundred");
  player.tap("lobby.level.1");
  player.tapAt(player.waitFor("level.lock").worldBox().center());
  player.tap("lobby.level.2");
  EXPECT_EQ(tablesAsked(), "11300/1 10500/1");
  EXPECT_EQ(player.reads("popup.text"), poker::text("COMMON", "GOLD_NOT_ENOUCH"));
}

TEST_F(GoldLobbyJourney, AGameWithoutAnEntryIsStillToComeAndOneWithoutLevelsIsBlank) {
  player.tap("tile.gold");
  storeLevels({10300}, {});
  EXPECT_FALSE(player.sees("gold.comingSoon"));
  EXPECT_TRUE(player.sees("gold.online"));
  player.tap("gold.tab.2");
  EXPECT_TRUE(player.sees("gold.comingSoon"));
}

TEST_F(GoldLobbyJourney, GoldHundredHasNoTabAndLeadsBackToTheFirst) {
  player.tap("tile.gold");
  player.tap("gold.tab.2");
  // Game 11300 has no tab of its own, so the return opens the first tab, game 10300.
  qv().consts.lastGameId = 11300;
  qv().routes.enterHall();
  player.wait(1s);
  player.tap("lobby.level.1");
  EXPECT_EQ(tablesAsked(), "10300/1");
}

TEST_F(GoldLobbyJourney, TheRanksOfTheLastVisitStandInWhenTheServerFails) {
  int cardOf = 0;
  qv().routes.openPlayerCard.set([&cardOf](int uid, app::CardAvatar) { cardOf = uid; });
  setBalances(0, 900'000'000);
  player.tap("tile.gold");
  player.tap("gold.rank.1");
  EXPECT_EQ(cardOf, account().uid);
  EXPECT_EQ(player.all("gold.medal").size(), 3u);
  player.tap("lobby.back");

  server.web.faults["User-goldRank"].error = 28;
  player.tap("tile.gold");
  EXPECT_EQ(player.reads("gold.rank.1"), account().name + " 9m");
  player.tap("lobby.back");

  // Assigning a whole new fault also clears error 28. An empty list that arrives is an answer, so
  // the remembered ranks no longer stand in.
  server.web.faults["User-goldRank"] = {.reply = Json{{"rankList", Json::array()}}};
  player.tap("tile.gold");
  player.waitFor("gold.noRanks");
  EXPECT_FALSE(player.sees("gold.rank.1"));
}

class IndonesianGoldLobbyJourney : public GoldLobbyJourney {
 protected:
  IndonesianGoldLobbyJourney() : GoldLobbyJourney("id") {}
};

TEST_F(IndonesianGoldLobbyJourney, AGoldRoomLeadsBackToItsTab) {
  player.tap("tile.gold");
  player.tap("gold.tab.2");
  visitRoom("lobby.level.1");
  EXPECT_EQ(qv().app.name, app::kGoldLobbyScene);
  player.tap("lobby.level.1");
  EXPECT_EQ(tablesAsked(), "10400/1");
}

TEST_F(IndonesianGoldLobbyJourney, GoldShowsUndividedAndClosedGamesAreStillToCome) {
  setBalances(0, 1'000'000);
  player.tap("tile.gold");
  EXPECT_EQ(player.reads("gold.balance"), "1m");
  player.wait(1s);
  // Counted after a second, so that the requests made on entering are not mistaken for one made by
  // the closed tab.
  const auto counts = callsOf("Room-getOnline");
  player.tap("gold.tab.3");
  EXPECT_TRUE(player.sees("gold.comingSoon"));
  EXPECT_FALSE(player.sees("lobby.level.1"));
  EXPECT_EQ(callsOf("Room-getOnline"), counts);
}

}  // namespace
