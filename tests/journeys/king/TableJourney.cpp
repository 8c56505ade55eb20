#include "KingJourney.h"
#include "app/Const.h"
#include "app/MoneyUtil.h"
#include "app/MyApp.h"
#include "app/player/PlayerManager.h"
#include "engine/Label.h"
#include "room/seats/SeatView.h"
#include "room/turns/DealerMark.h"
#include "room/views/PokerCard.h"

namespace support {
namespace {

class KingAtTheTable : public KingJourney {};

// Auto play takes over after a turn let pass. Its cover stays through the back key and a tap beside its button; a
// result lifts it, but auto play goes on and the next deal brings it back. Only its button gives the table back.
TEST_F(KingAtTheTable, AutoPlayHoldsUntilThePlayerTakesOver) {
  // A player who has not moved in a whole round of auto play is stood up.
  king.waitForTurn();
  king.drawAndDiscard();
  king.waitForTurn();
  player.waitFor("autoPlay.cancel", 20s);
  EXPECT_FALSE(player.canTap("king.get"));
  player.pressBack();
  player.tapAt({100, 400});
  EXPECT_TRUE(player.sees("autoPlay.cancel"));
  king.waitFor(Phase::result);
  player.wait(1s);
  EXPECT_FALSE(player.sees("autoPlay.cancel"));
  EXPECT_FALSE(player.canTap("king.get"));
  king.waitFor(Phase::dealing);
  player.tap("autoPlay.cancel");
  player.waitUntil([&] { return !player.sees("autoPlay.cancel"); }, 2s);
  king.waitForTurn();
  player.wait(0.3s);
  EXPECT_TRUE(player.canTap("king.get"));
  king.drawAndDiscard();
}

TEST_F(KingAtTheTable, LeavingAfterARoundTakesTheBalanceToTheHall) {
  king.waitFor(Phase::dealing);
  king.playUntil([&] { return table().phase() == Phase::result; });
  player.wait(3.5s);
  king.expectBalancesAsOnServer();
  player.tap("room.menu");
  player.tap("menu.back");
  player.waitForPlace(app::kHallScene);
  EXPECT_EQ(player.reads("hall.chips"), app::MoneyUtil::splitMoney(account().money));
}

TEST_F(KingAtTheTable, ADiscardButtonDueLaterStaysAwayWhenTheTurnMovesOn) {
  king.waitForTurn();
  int other = 0;
  for (const sandbox::Player* seated : table().seated()) other = seated->uid() != king.uid() ? seated->uid() : other;
  hear(protocol::king::Turn{king.uid(), 15, protocol::king::kDiscardTurn, 0});
  hear(protocol::king::Turn{other, 15, protocol::king::kChoiceTurn, 0});
  player.wait(1s);
  EXPECT_FALSE(player.sees("king.fold"));
}

TEST_F(KingAtTheTable, AnIdlePlayerIsStoodUpWatchesAndSitsDownAgain) {
  player.waitForTip(poker::text("DICE", "STR_STANDUP_NOTICE"), 300s);
  EXPECT_FALSE(player.sees("autoPlay.cancel"));
  king.waitFor(Phase::dealing);
  king.waitFor(Phase::turn);
  player.wait(1s);
  EXPECT_TRUE(king.hand().empty());
  king.expectCardsAsOnServer();

  player.tap("seat.3.tap");
  player.waitFor("king.waitTip", 1s);
  EXPECT_EQ(server.game.received<protocol::SitDown>().back().seatId, protocol::kNoSeat);
  EXPECT_TRUE(king.hand().empty());
  king.waitFor(Phase::dealing);
  king.waitForTurn();
  EXPECT_FALSE(player.sees("king.waitTip") || player.sees("room.changeTable"));
  king.expectCardsAsOnServer();
}

TEST_F(KingAtTheTable, ChangingTableBringsOtherPlayersAndARoundThere) {
  const int before = table().tid();
  player.tap("room.changeTable");
  player.waitUntil([&] { return table().tid() != before; });
  player.wait(0.2s);
  EXPECT_TRUE(player.canTap("room.menu"));
  king.expectBalancesAsOnServer();
  king.waitForTurn();
  king.expectCardsAsOnServer();
}

TEST_F(KingAtTheTable, ADiscardLiesOnItsSeatsPileAndTheDealersSweepsThePiles) {
  king.waitForTurn();
  const auto* upperRight = dynamic_cast<room::SeatView*>(player.all("seat.1").at(0));
  ASSERT_TRUE(upperRight && upperRight->uid() != 0);
  constexpr int kNineOfSpades = 0x39, kTwoOfClubs = 0x12;
  hear(protocol::king::Discarded{.uid = upperRight->uid(), .cardsnum = 4, .cards = {kNineOfSpades}});
  player.wait(0.4s);
  const auto onTable = [&](int byte) -> room::PokerCard* {
    for (auto* card : player.all<room::PokerCard>()) {
      if (card->name() == "poker" && card->getCard() == byte) return card;
    }
    return nullptr;
  };
  ASSERT_TRUE(onTable(kNineOfSpades));
  EXPECT_EQ(onTable(kNineOfSpades)->position(), (upperRight->position() + engine::Vec2{-412, -19}));
  EXPECT_FLOAT_EQ(onTable(kNineOfSpades)->rotation(), -110);

  const int dealer = king.table().round()->dealer();
  hear(protocol::king::Discarded{.uid = dealer, .cardsnum = 4, .cards = {kTwoOfClubs}});
  player.wait(0.8s);
  EXPECT_FALSE(onTable(kNineOfSpades));
  EXPECT_TRUE(onTable(kTwoOfClubs) || dealer == king.uid());
}

// Sitting down lays the cards of the round again; once its result has come and the table is cleared, there are none.
// The player stands and sits as a player stood up for idling would.
TEST_F(KingAtTheTable, SittingDownAfterAResultLaysNoCardsOfThatRound) {
  king.waitFor(Phase::dealing);
  king.playUntil([&] { return table().phase() == Phase::result; });
  player.wait(5.5s);
  ASSERT_EQ(table().phase(), Phase::result);
  const sandbox::Player& own = *table().player(king.uid());
  hear(protocol::SelfStood{.seatId = own.seat, .reason = protocol::stand_reason::kIdle});
  hear(protocol::SitReply{.seatId = own.seat, .money = own.account.money});
  player.wait(0.5s);
  EXPECT_TRUE(king.hand().empty());
  for (const sandbox::Player* other : table().seated()) {
    EXPECT_TRUE(player.all(base::toText(other->uid())).empty()) << other->uid();
  }
}

// Between rounds the dealer mark stays beside the last dealer, also when the table turns for a player who sits down.
TEST_F(KingAtTheTable, TheDealerMarkStaysBesideTheLastDealerWhenThePlayerSitsDownBetweenRounds) {
  king.waitFor(Phase::dealing);
  king.playUntil([&] { return table().phase() == Phase::result; });
  king.waitFor(Phase::countdown);
  const sandbox::Player& own = *table().player(king.uid());
  hear(protocol::SelfStood{.seatId = own.seat, .reason = protocol::stand_reason::kIdle});
  hear(protocol::SitReply{.seatId = own.seat, .money = own.account.money});
  player.wait(0.5s);
  const auto marks = player.all<room::DealerMark>();
  ASSERT_EQ(marks.size(), 1U);
  EXPECT_TRUE(marks.front()->isVisible());
}

// The countdown's bubble is thin enough that the stake above it reads whole for every second it counts. A label's line
// holds leading above and below its letters, which a font size high hold.
TEST_F(KingAtTheTable, TheCountdownLeavesTheStakeClear) {
  king.waitFor(Phase::countdown);
  const auto& stake = dynamic_cast<const engine::Label&>(player.waitFor("king.bet"));
  const engine::Rect line = stake.worldBox();
  const engine::Rect letters = engine::Rect::around(line.center(), {line.size.width, stake.style().size});
  int seconds = 0;
  for (; player.sees("room.countdown"); ++seconds, player.wait(1s)) {
    const engine::Rect bubble = player.waitFor("room.countdown").worldBox();
    EXPECT_FALSE(bubble.intersects(letters))
        << "the bubble's top at " << bubble.top() << ", the stake's letters from " << letters.bottom();
  }
  EXPECT_GE(seconds, 4);
}

TEST_F(KingAtTheTable, LeavingInARoundAsksFirst) {
  king.waitForTurn();
  player.tap("room.menu");
  player.tap("menu.back");
  player.tapText(poker::text("COMMON", "CANCEL"));
  EXPECT_EQ(qv().app.name, "KingRoomScene");
}

}  // namespace
}  // namespace support
