#include "DummyJourney.h"
#include "app/MoneyUtil.h"
#include "app/MyApp.h"
#include "app/net/GameSocket.h"
#include "app/player/PlayerManager.h"
#include "games/dummy/DummyRoomScene.h"
#include "support/app/Interruption.h"

namespace support {
namespace {

class DummyAtTheTable : public DummyJourney {
 protected:
  void closeResult() {
    player.waitFor("dummy.result.continue", 5s);
    player.pressBack();
    player.wait(0.3s);
  }
};

// A player who sits down at an idle table sees the ready dial at once; it counts the seconds to the game and runs
// out as the game comes.
TEST_F(DummyAtTheTable, TheReadyDialCountsFromTheArrivalToTheGame) {
  constexpr base::Seconds kTheLastSecond = 1s;
  ASSERT_EQ(table().phase(), Phase::idle);
  ASSERT_TRUE(player.sees("dummy.readyDial"));
  const int told = std::stoi(player.reads("dummy.readyDial.seconds"));
  player.wait(base::Seconds(told) - kTheLastSecond);
  EXPECT_TRUE(player.sees("dummy.readyDial"));
  EXPECT_EQ(table().phase(), Phase::countdown);
  player.waitUntil([&] { return table().phase() == Phase::dealing; }, kTheLastSecond);
  player.waitUntil([&] { return !player.sees("dummy.readyDial"); }, kTheLastSecond);
}

// Auto play takes over a turn let pass; its button gives the table back, and the player plays on.
TEST_F(DummyAtTheTable, AutoPlayTakesOverUntilThePlayerTakesItBack) {
  dummy.readyAndWaitForDeal();
  dummy.waitForTurn();
  player.waitFor("autoPlay.cancel", 30s);
  EXPECT_FALSE(player.canTap("dummy.draw") || player.canTap("dummy.discard"));
  // A touch beside the button asks too, once for each phase of the touch.
  const auto cancels = server.game.received<protocol::CancelAutoPlay>().size();
  player.drag(engine::Vec2{300, 400}, engine::Vec2{340, 400});
  player.wait(0.1s);
  EXPECT_GE(server.game.received<protocol::CancelAutoPlay>().size(), cancels + 3);
  player.waitUntil([&] { return !player.sees("autoPlay.cancel"); }, 3s);
  dummy.playUntil([&] { return table().phase() == Phase::result; });
  closeResult();
  // Again, with its button.
  dummy.readyAndWaitForDeal();
  dummy.waitForTurn();
  player.waitFor("autoPlay.cancel", 30s);
  player.tap("autoPlay.cancel");
  player.waitUntil([&] { return !player.sees("autoPlay.cancel"); }, 3s);
  dummy.playUntil([&] { return table().phase() == Phase::result; });
  closeResult();
  dummy.expectBalancesAsOnServer();
}

// Auto play left on to the end of a game ends with it: the ready button is free to tap, and in the next game the
// player's turns are the player's own.
TEST_F(DummyAtTheTable, AutoPlayEndsWithTheGame) {
  dummy.readyAndWaitForDeal();
  dummy.waitForTurn();
  player.waitFor("autoPlay.cancel", 30s);
  dummy.waitFor(Phase::result);
  closeResult();
  EXPECT_FALSE(player.sees("autoPlay.cancel"));
  dummy.readyAndWaitForDeal();
  dummy.waitForTurn();
  player.wait(3s);  // longer than auto play takes to move
  EXPECT_TRUE(dummy.isOnTurn());
  EXPECT_FALSE(player.sees("autoPlay.cancel"));
  EXPECT_TRUE(player.canTap("dummy.draw"));
}

TEST_F(DummyAtTheTable, LeavingAfterAGameTakesTheBalanceToTheHall) {
  dummy.readyAndWaitForDeal();
  dummy.playUntil([&] { return table().phase() == Phase::result; });
  closeResult();
  dummy.expectBalancesAsOnServer();
  EXPECT_TRUE(player.sees("dummy.ready"));
  player.tap("room.menu");
  player.tap("menu.back");
  player.waitForPlace(app::kHallScene);
  EXPECT_EQ(player.reads("hall.chips"), app::MoneyUtil::splitMoney(account().money));
}

TEST_F(DummyAtTheTable, ChangingTableBetweenGamesSeatsThePlayerElsewhere) {
  const int before = table().tid();
  player.waitFor("room.changeTable", 2s);
  player.tap("room.changeTable");
  player.waitUntil([&] { return table().tid() != before; }, 5s);
  player.wait(0.5s);
  EXPECT_TRUE(player.canTap("room.menu"));
  dummy.expectBalancesAsOnServer();
  dummy.readyAndWaitForDeal();
  dummy.expectTableAsOnServer();
}

// With two players left the table may be changed. A tap on change table stops the ready dial and takes the ready
// button away at once, before the request leaves; a refusal brings the button back.
TEST_F(DummyAtTheTable, AskingForAnotherTableTakesTheReadyButtonUntilTheAnswer) {
  dummy.readyAndWaitForDeal();
  dummy.playUntil([&] { return table().phase() == Phase::result; });
  closeResult();
  ASSERT_TRUE(player.sees("dummy.ready"));
  ASSERT_TRUE(player.sees("dummy.readyDial"));
  EXPECT_FALSE(player.sees("room.changeTable")) << "four players";
  std::vector<const sandbox::Player*> bots;
  for (const sandbox::Player* seated : table().seated())
    if (seated->uid() != dummy.uid()) bots.push_back(seated);
  ASSERT_EQ(bots.size(), 3U);
  hear(protocol::PlayerLeft{bots[0]->uid(), bots[0]->seat});
  EXPECT_FALSE(player.sees("room.changeTable")) << "three players";
  hear(protocol::PlayerLeft{bots[1]->uid(), bots[1]->seat});
  player.waitFor("room.changeTable", 1s);
  const auto asked = server.game.received<protocol::ChangeTable>().size();
  player.tap("room.changeTable");
  EXPECT_FALSE(player.sees("dummy.ready"));
  EXPECT_FALSE(player.sees("dummy.readyDial"));
  EXPECT_EQ(server.game.received<protocol::ChangeTable>().size(), asked);
  hear(protocol::ChangeTableReply{.ret = protocol::ChangeTableReply::kRefused});
  player.waitUntil([&] { return !player.sees("room.mask"); }, 1s);
  EXPECT_TRUE(player.sees("dummy.ready"));
}

// The count-down to a game goes when a fourth player sits down, and when a departure leaves two; three keep it.
TEST_F(DummyAtTheTable, TheCountDownGoesWithAFullTableAndWithTwoPlayersLeft) {
  player.waitFor("room.countdown", 10s);
  std::vector<const sandbox::Player*> bots;
  for (const sandbox::Player* seated : table().seated())
    if (seated->uid() != dummy.uid()) bots.push_back(seated);
  ASSERT_EQ(bots.size(), 3U);
  hear(protocol::PlayerLeft{bots[0]->uid(), bots[0]->seat});
  EXPECT_TRUE(player.sees("room.countdown")) << "three players";
  hear(protocol::SatDown{.uid = bots[0]->uid(), .seatId = bots[0]->seat});
  EXPECT_FALSE(player.sees("room.countdown")) << "four players";
  hear(protocol::ReadyTime{5});
  ASSERT_TRUE(player.sees("room.countdown"));
  hear(protocol::PlayerLeft{bots[0]->uid(), bots[0]->seat});
  hear(protocol::PlayerLeft{bots[1]->uid(), bots[1]->seat});
  EXPECT_FALSE(player.sees("room.countdown")) << "two players";
}

// A login reply whose server no longer plays for the player takes the cover and the knock banner away, and the
// table takes touches again.
TEST_F(DummyAtTheTable, ALoginReplyWithoutAutoPlayGivesTheTableBack) {
  namespace wire = protocol::dummy;
  constexpr int kKnock = 68;
  dummy.readyAndWaitForDeal();
  dummy.waitForTurn();
  player.waitFor("autoPlay.cancel", 30s);
  const int seat = table().player(dummy.uid())->seat;
  hear(wire::FlowerCard{.uid = dummy.uid(), .seatId = seat, .flowerType = kKnock, .score = 50});
  player.waitFor("dummy.knockBanner", 1s);
  ASSERT_TRUE(player.sees("dummy.knockBanner"));
  EXPECT_FALSE(player.canTap("room.menu"));
  hear(wire::LoginReply{.tState = 0, .bet = 100, .isAuto = 0, .users = {{.uid = dummy.uid(), .seatId = seat}}});
  player.waitUntil([&] { return !player.sees("autoPlay.cancel"); }, 1s);
  EXPECT_FALSE(player.sees("dummy.knockBanner"));
  EXPECT_FALSE(player.sees("dummy.knock") || player.sees("dummy.onceKnock"));
  EXPECT_TRUE(player.canTap("room.menu"));
}

// A player who lets two games pass unready is stood up; a tap on a free seat sits them down again, wherever the
// server chooses.
TEST_F(DummyAtTheTable, AnUnreadyPlayerIsStoodUpAndSitsDownAgain) {
  player.waitForTip(poker::text("DICE", "STR_STANDUP_TIP"), 300s);
  EXPECT_FALSE(player.sees("dummy.ready"));
  const std::string freeSeat = player.sees("seat.2.tap") ? "seat.2.tap" : "seat.0.tap";
  player.waitUntil([&] { return table().phase() == Phase::turn; }, 60s);
  dummy.expectTableAsOnServer();
  for (int view = 0; view < 4; ++view) {
    const std::string tap = base::fill("seat.%s.tap", view);
    if (!player.canTap(tap) || player.sees(base::fill("seat.%s.amount", view))) continue;
    player.tap(tap);
    break;
  }
  player.waitUntil([&] { return table().player(dummy.uid())->isSeated(); }, 5s);
  EXPECT_EQ(server.game.received<protocol::SitDown>().back().seatId, protocol::kNoSeat);
  (void)freeSeat;
}

// Stood up, the player sees every seat where the server has it, as the melds are: the table turns back.
TEST_F(DummyAtTheTable, AStoodUpPlayerSeesEverySeatAtItsOwnPlace) {
  const int ownSeat = table().player(dummy.uid())->seat;
  ASSERT_NE(ownSeat, 2) << "at seat 2 the table is not turned";
  player.waitForTip(poker::text("DICE", "STR_STANDUP_TIP"), 300s);
  ASSERT_EQ(dummy.viewOf(ownSeat), ownSeat);
  for (const sandbox::Player* seated : table().seated()) {
    EXPECT_EQ(dummy.seatPart(seated->uid(), "tap"), base::fill("seat.%s.tap", seated->seat)) << seated->uid();
  }
}

TEST_F(DummyAtTheTable, APropThrownAtAPlayerCostsItsFee) {
  player.tap("seat.0.tap");
  player.tap("card.prop.4");
  player.waitFor("effect.hit");
  player.wait(1.1s);
  EXPECT_EQ(server.game.received<protocol::SendProp>().size(), 1U);
  dummy.expectBalancesAsOnServer();
}

class DummyInterruptions : public DummyJourney, public testing::WithParamInterface<Interruption> {
 protected:
  void interrupt(base::Seconds absence) {
    // In the background the room keeps its connection and holds what comes meanwhile.
    support::interrupt(phone, player, GetParam(), {.absence = absence, .untilLogin = false});
    if (GetParam() == Interruption::background) player.wait(absence);
    player.wait(0.5s);
  }
};

// Back at the table, it is the server's: a game that ended meanwhile leaves no cards, and a game under way is drawn
// again in full.
TEST_P(DummyInterruptions, TheTableIsTheServersAgain) {
  dummy.readyAndWaitForDeal();
  dummy.waitForTurn();
  interrupt(0.5s);
  dummy.expectTableAsOnServer();
  dummy.playUntil([&] { return table().phase() == Phase::turn && !dummy.isOnTurn(); });
  // Long enough for the game to end on auto play, or for the next one to start.
  interrupt(60s);
  player.waitUntil([&] { return table().phase() != Phase::betweenMoves && table().phase() != Phase::dealing; });
  dummy.expectTableAsOnServer();
  if (!table().round() || table().round()->isOver() || !table().round()->handOf(dummy.uid())) {
    EXPECT_TRUE(dummy.hand().empty());
  }
  dummy.expectBalancesAsOnServer();
}

INSTANTIATE_TEST_SUITE_P(, DummyInterruptions, everyInterruption(), nameOf);

class GoldDummy : public Journey {
 protected:
  GoldDummy() : Journey({.market = "th"}) {}
  DummyPlayer dummy{phone, player};
};

TEST_F(GoldDummy, TheGoldRoomPlaysForGoldAndLeavesTheChipsAlone) {
  player.signInAsGuest();
  const std::int64_t chips = account().money;
  qv().socket.requestTable(10'500, 1);
  player.waitForPlace(dummy::DummyRoomScene::kName);
  player.waitFor("seat.2.amount");
  dummy.readyAndWaitForDeal();
  dummy.playUntil([&] { return dummy.table().phase() == DummyPlayer::Phase::result; });
  player.wait(1s);
  EXPECT_EQ(account().money, chips);
  EXPECT_EQ(qv().player.getMoney(), chips);
  EXPECT_EQ(qv().player.getGold(), dummy.table().balance(account()));
}

}  // namespace
}  // namespace support
