/*
 * Checks the frame that rooms share: seating, money, refused logins, ways out, table changes,
 * waiting packets and the menu. Each test enters a bare table first, since seats() and table()
 * refer to it, then lets server packets arrive or taps, and reads the seats, the balance and the
 * current place. Where games differ, the same steps run for several families, because the family
 * decides the tips, the delays and which packets end the visit.
 */
#include <climits>

#include "room/BareTable.h"
#include "ui/Audio.h"

namespace room {
namespace {

using namespace protocol;
using testing::ElementsAre;
using testing::IsEmpty;

using RoomFrame = BareTable;

TEST_F(RoomFrame, AWatcherTakesAFreeSeatAndTheTableTurns) {
  enterTable();
  // The numbers in these names are places as drawn, not server seats. Sari holds server seat 0,
  // drawn at place 4; when the player sits down and is turned to place 3, she moves to place 1.
  EXPECT_EQ(player.reads("seat.4.name"), "Sari");
  player.tap("seat.2.tap");
  player.wait(0.1s);
  EXPECT_EQ(server.game.received<LoginRoom>().at(0).tid, 12);
  EXPECT_EQ(server.game.received<SitDown>().at(0).seatId, 2);

  sitDown();
  EXPECT_EQ(seats().view(Place{3}).uid(), self());
  EXPECT_EQ(player.reads("seat.1.amount"), "12.5k");
  EXPECT_FALSE(player.sees("seat.4"));

  // The packet that stands the player up also carries the new balance, and its reason selects the
  // tip.
  arrives(SelfStood{.reason = stand_reason::kNotice, .money = 4200});
  EXPECT_TRUE(player.sees("seat.4"));
  EXPECT_EQ(qv().player.getMoney(), 4200);
  player.waitForTip(poker::text("DICE", "STR_STANDUP_NOTICE"));
}

TEST_F(RoomFrame, NobodyHoldsTwoSeatsAndNoSeatTwoPlayers) {
  enterTable();
  // Seats are numbered 0 to 3, so these three are ignored and nobody is stood up. The same goes
  // for uid 0, which marks an empty seat.
  for (const int noSeat : {-1, 4, INT_MAX}) arrives(SatDown{.uid = kSari, .seatId = noSeat});
  arrives(SatDown{.uid = 0, .seatId = 0});
  EXPECT_THAT(table().controller.stood, IsEmpty());

  // Sari moves from seat 0 to Budi's seat 1: first Budi is stood up, then Sari from her old seat.
  // User info with fields of the wrong type does not stop this, and a negative amount is shown as
  // 0.
  arrives(SatDown{.uid = kSari, .seatId = 1, .money = -5, .userinfo = R"({"vip": 999, "gift": [], "nickName": 7})"});
  EXPECT_THAT(table().controller.stood, ElementsAre(kBudi, kSari));
  EXPECT_THAT(seats().getAllUids(), ElementsAre(kSari));
  EXPECT_EQ(seats().viewAt(0)->uid(), 0);
  EXPECT_EQ(player.reads("seat.1.amount"), "0");
}

TEST_F(RoomFrame, AGoldRoomCountsInGoldAndOffersOneInvitation) {
  qv().player.setMoney(70);
  enterTable(families::table(), app::kGoldGameOffset + kGame);
  // A watcher gets no invitation button; it appears on a free place once the player is seated.
  EXPECT_FALSE(player.sees("seat.3.invite"));
  sitDown();
  EXPECT_TRUE(player.sees("seat.4.invite"));

  // The gold room shows 1250 as 12.5, counting in hundredths, and ignores the chips in the packet:
  // the balance stays at 70, not 1.
  arrives(RefreshMoneyUid{.uid = self(), .money = 1, .gold = 1250});
  EXPECT_EQ(player.reads("seat.3.amount"), "12.5");
  EXPECT_EQ(qv().player.getGold(), 1250);
  EXPECT_EQ(qv().player.getMoney(), 70);
}

TEST_F(RoomFrame, ARefusedLoginSaysWhyAndLeavesInItsGamesOwnTime) {
  struct Case {
    Family family;
    std::string tip;
    base::Seconds stay;
  };
  for (const auto& [family, tip, stay] : {Case{families::table(), poker::text("DICE", "STR_MONEY_NOT_ENOUGH"), 2s},
                                          Case{families::dice(), poker::text("DICE", "STR_MONEY_NOT_ENOUGH"), 3s},
                                          Case{families::cardRoom(), poker::text("POKDENG", "LESS_MONEY"), 1.5s}}) {
    enterTable(family);
    EXPECT_FALSE(table().controller.acceptLogin(refusal::kTooPoor, 1));
    // Still in the room a tenth of a second before the stay ends, and in the hall within 0.2
    // seconds after: this holds the moment of leaving to a tenth on either side.
    player.wait(stay - 0.1s);
    EXPECT_EQ(qv().app.name, "BareRoomScene");
    EXPECT_EQ(player.tips().back(), tip);
    player.waitForPlace(app::kHallScene, 0.2s);
    player.wait(10s);
  }
}

TEST_F(RoomFrame, TheWaysOutFollowTheFamilyOfTheServer) {
  struct Case {
    Family family;
    std::int64_t moneyAfterExit;
    std::optional<std::string> exitRefusal;
    bool leavesOnWarning, leavesWithOwnDeparture, standsWhenRefused;
  };
  // The first family keeps the 4200 from the stand-up packet and ignores the 777 in the exit
  // reply; the card room does the reverse.
  const Case kCases[] = {
      {families::table(), 4200, poker::text("DICE", "STR_MIXEDTEN_OUTROOM"), true, true, true},
      {families::cardRoom(), 777, std::nullopt, false, false, false},
  };
  for (const auto& [family, moneyAfterExit, exitRefusal, leavesOnWarning, leavesWithOwnDeparture, standsWhenRefused] :
       kCases) {
    const auto inRoom = [] { return qv().app.name == "BareRoomScene"; };
    qv().player.setMoney(100);
    enterTable(family);
    sitDown();
    // The number of tips is taken first, so that an old tip is not mistaken for an answer to the
    // refused exit.
    const std::size_t tips = player.tips().size();
    arrives(ExitReply{.ret = 1});
    player.wait(0.5s);
    EXPECT_EQ(player.tips().size() > tips ? std::optional(player.tips().back()) : std::nullopt, exitRefusal);

    arrives(SelfStood{.ret = 1, .money = 4200});
    EXPECT_EQ(seats().find(self()) == nullptr, standsWhenRefused);

    arrives(ServerStop{.ret = 1});
    player.wait(3s);
    EXPECT_EQ(inRoom(), !leavesOnWarning);
    // Where the warning ended the visit, the next packet needs a new table to arrive at.
    if (!inRoom()) enterTable(family);

    arrives(PlayerLeft{.uid = self()});
    player.wait(0.5s);
    EXPECT_EQ(inRoom(), !leavesWithOwnDeparture);
    if (!inRoom()) enterTable(family);

    arrives(ExitReply{.money = 777});
    player.waitForPlace(app::kHallScene);
    EXPECT_EQ(qv().player.getMoney(), moneyAfterExit);
    player.wait(1s);
  }
}

TEST_F(RoomFrame, AReconnectionDropsWhatWasWaiting) {
  enterTable();
  // Both events go straight onto the bus with no time between them, so the first is still waiting
  // when the connection drops it. Sari therefore keeps her seat.
  qv().bus.pushEvent(app::GameSocket::EVT_PACKET_RECEIVED, Packet(StoodUp{.uid = kSari}));
  qv().bus.pushEvent(app::GameSocket::EVT_CONNECTED);
  player.wait(0.1s);
  EXPECT_TRUE(seats().find(kSari));
}

TEST_F(RoomFrame, PacketsThatCameWhileTheRoomWasNotTheCurrentPlaceWaitOrAreDroppedByFamily) {
  for (const bool drops : {false, true}) {
    Family family = families::cardRoom();
    family.dropsPacketsWhileAway = drops;
    enterTable(family);
    // Another name for the current place is enough to make the room count as away.
    qv().app.name = "Elsewhere";
    arrives(StoodUp{.uid = kSari});
    EXPECT_TRUE(seats().find(kSari));
    qv().app.name = "BareRoomScene";
    player.wait(0.1s);
    // A packet that waited is handled on return and Sari is gone; a dropped one never takes effect
    // and she stays.
    EXPECT_EQ(seats().find(kSari) == nullptr, !drops);
  }
}

TEST_F(RoomFrame, TheReentryFlagIsTheTablesOwnAndIsReadOnce) {
  qv().player.setIsRoomConnect(true);
  enterTable();
  // The player's flag is set at this point, yet the table reports no reentry, because it keeps its
  // own. A table change sets that one, and the first reading clears it.
  EXPECT_FALSE(table().takeReentry());
  table().setChgBtnVisible(true);
  player.tap("room.changeTable");
  EXPECT_TRUE(table().takeReentry());
  EXPECT_FALSE(table().takeReentry());

  qv().player.setIsRoomConnect(true);  // as the socket does when it logs the player in again
  arrives(ExitReply{});
  player.waitForPlace(app::kHallScene);
  player.wait(0.5s);
  // Leaving the room also clears the player's flag, even when it was set again during the visit.
  EXPECT_FALSE(qv().player.getIsRoomConnect());
}

TEST_F(RoomFrame, TheMaskOfATableChangeNeverStaysForGood) {
  enterTable();
  table().setChgBtnVisible(true);
  player.tap("room.changeTable");
  arrives(ChangeTableReply{.tid = 77});
  // The reply stores the new table's number but leaves the mask up; only the accepted login lifts
  // it. A refusal lifts it at once, and with no reply at all it goes by itself within 10.5
  // seconds.
  EXPECT_EQ(qv().app.tid, 77);
  EXPECT_FALSE(player.canTap("room.menu"));
  table().controller.acceptLogin(0, 1);
  EXPECT_TRUE(player.canTap("room.menu"));

  player.tap("room.changeTable");
  arrives(ChangeTableReply{.ret = ChangeTableReply::kRefused});
  EXPECT_TRUE(player.canTap("room.menu"));

  player.tap("room.changeTable");
  player.wait(10.5s);
  EXPECT_TRUE(player.canTap("room.menu"));
}

TEST_F(RoomFrame, TheMenuSwitchesTheMusicAndRunsOnlyTheRowThatWasTapped) {
  enterTable();
  player.tap("room.menu");
  player.wait(0.5s);
  player.tap("switch.on");
  // The default of -1 proves that 0 was really stored and is not just a missing value.
  EXPECT_EQ(qv().state.getInt("SET_MUSIC", -1), 0);
  EXPECT_FALSE(phone.ports.audio.isMusicPlaying());
  player.wait(0.5s);
  player.tap("switch.off");
  EXPECT_EQ(qv().state.getInt("SET_MUSIC"), 50);
  EXPECT_TRUE(phone.ports.audio.isMusicPlaying());
  // A tap outside the menu must not run a row, so no rules have been opened.
  player.tapAt({800, 600});
  player.wait(0.3s);
  EXPECT_EQ(table().rulesOpened, 0);

  player.tap("room.menu");
  player.tap("menu.rules");
  EXPECT_EQ(table().rulesOpened, 1);
  EXPECT_FALSE(player.sees("menu.rules"));

  player.tap("room.menu");
  player.tap("menu.back");
  player.waitForPlace(app::kHallScene);
  player.wait(0.1s);
  // One tap on the way out sends exactly one request, and the game left is remembered.
  EXPECT_EQ(server.game.received<ExitRoom>().size(), 1u);
  EXPECT_EQ(qv().consts.lastGameId, kGame);
  EXPECT_FALSE(phone.ports.audio.isMusicPlaying());
}

}  // namespace
}  // namespace room
