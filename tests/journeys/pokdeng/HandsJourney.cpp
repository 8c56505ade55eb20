#include "PokDengJourney.h"

namespace pokdeng {
namespace {

TEST_F(PokDengJourney, ASeatedPlayerBetsDrawsAndIsSettledAsTheServerSays) {
  join();
  sitDown();
  EXPECT_EQ(viewOf(account().uid).place(), kOwnPlace);
  EXPECT_FALSE(player.sees("RoomUserInfoPopup"));

  for (int hand = 0; hand < 3; ++hand) {
    SCOPED_TRACE(testing::Message() << "hand " << hand);
    waitForNextHand();
    player.waitFor("pokdeng.chip.1");
    player.wait(0.5s);
    player.tap("pokdeng.chip.1");
    player.waitUntil([&] { return table().stakeOf(account().uid) > 0; });
    player.wait(0.5s);
    EXPECT_EQ(player.reads("seat.4.stake"), room::amountText(table().stakeOf(account().uid)));
    EXPECT_EQ(room::tableBalance(), table().balance(account()));

    player.waitUntil([&] { return table().phase() != Phase::betting; }, kHand);
    player.waitUntil([&] { return cardsOf(viewOf(account().uid)).size() == 2; });
    const std::vector<int> dealt = table().cardsOf(account().uid);
    ASSERT_GE(dealt.size(), 2u);
    EXPECT_EQ(cardsOf(viewOf(account().uid)), std::vector<int>(dealt.begin(), dealt.begin() + 2));
    player.waitUntil([&] { return table().isOnTurn(account().uid) || table().phase() == Phase::result; }, kHand);
    if (table().isOnTurn(account().uid)) {
      player.waitFor("pokdeng.stand");
      player.wait(0.5s);
      // The light from the middle of the table points down at the own seat.
      ASSERT_TRUE(player.sees("pokdeng.light"));
      EXPECT_NEAR(std::remainder(
                      player.all<room::TableLight>().front()->angle() - RoomViewPosition::LightAngle(kOwnPlace), 360.f),
                  0, 0.5);
      EXPECT_NEAR(player.all<room::TableLight>().front()->length(), RoomViewPosition::Lightscale(kOwnPlace), 0.01);
      player.tap(hand == 1 ? "pokdeng.draw" : "pokdeng.stand");
    }
    waitForPhase(Phase::result);
    // The balance is the server's at once, while the chips still fly.
    player.wait(0.2s);
    EXPECT_FALSE(player.sees("pokdeng.light"));
    EXPECT_EQ(room::tableBalance(), table().balance(account()));
    player.wait(3.5s);
    expectTheServersBalances();
  }
  EXPECT_THAT(player.tips(), IsEmpty());
}

// The first chip beyond the balance reads "all in" and stakes what is left.
TEST_F(PokDengJourney, TheAllInChipStakesTheWholeBalance) {
  join();
  waitForNextHand();
  BetBar& bar = *player.all<BetBar>().front();
  qv().player.setMoney(300);
  bar.setChips({100, 200, 500, 1'000});
  bar.showChips(5s);
  player.wait(0.5s);
  ASSERT_EQ(player.reads("pokdeng.chip.3"), "A");
  player.tap("pokdeng.chip.3");
  player.waitUntil([&] { return table().stakeOf(account().uid) > 0; });
  EXPECT_EQ(table().stakeOf(account().uid), 300);
  player.wait(0.3s);
  EXPECT_FALSE(player.sees("pokdeng.chip.1"));
}

// A backlog can bring the next hand before the settlement has flown: it clears the felt at once.
TEST_F(PokDengJourney, ANewHandEndsTheFlightsOfTheLast) {
  join();
  waitForNextHand();
  waitForPhase(Phase::result);
  // The stakes have reached the middle and wait there to be paid out.
  player.waitFor("pokdeng.pot");
  server.game.send(account().uid, protocol::pokdeng::Start{.tState = protocol::pokdeng::kBetting, .time = 10});
  player.wait(0.1s);
  EXPECT_FALSE(player.sees("pokdeng.pot"));
  player.wait(2s);
  EXPECT_TRUE(player.waitFor("pokdeng.felt").children().empty());
  EXPECT_THAT(player.all<room::PokerCard>(), IsEmpty());
  EXPECT_EQ(room::tableBalance(), table().balance(account()));
}

// A seat that staked nothing and lost nothing has no amount rising over it, though its balance is settled.
TEST_F(PokDengJourney, NoAmountRisesWhereNothingChanged) {
  join();
  waitForNextHand();
  waitForPhase(Phase::result);
  // The hand's own amounts have risen and gone, the felt is clear and the next hand has not begun.
  player.waitFor("effect.amount", 5s);
  player.waitUntil([&] { return !player.sees("effect.amount"); });
  player.wait(0.5s);
  ASSERT_EQ(table().phase(), Phase::result);
  const sandbox::Player* idle = nullptr;
  for (const sandbox::Player* seated : table().seated()) {
    if (seated->uid() > 0 && seated->uid() != table().dealerUid() && viewOf(seated->uid()).stake() == 0) idle = seated;
  }
  ASSERT_NE(idle, nullptr);
  server.game.send(account().uid, protocol::pokdeng::GameOver{.users = {{.uid = idle->uid(), .usermoney = 1'234}}});
  player.wait(0.2s);
  EXPECT_EQ(viewOf(idle->uid()).plate().shownText(), room::amountText(1'234));
  EXPECT_FALSE(player.sees("effect.amount"));
}

// A deal from the dealer's own seat begins with the first seat dealt in, counting the seats as the server does.
TEST_F(PokDengJourney, ADealFromTheDealersSeatBeginsAtTheFirstSeat) {
  join();
  sitDown();
  waitForNextHand();
  ASSERT_EQ(table().dealerUid(), 0);
  int first = kSeats;
  for (const sandbox::Player* seated : table().seated()) {
    if (seated->uid() > 0 && seated->seat != table().dealerSeat()) first = std::min(first, seated->seat);
  }
  server.game.send(account().uid,
                   protocol::pokdeng::HandCard{.fromSeatId = table().dealerSeat(), .card1 = 1, .card2 = 2});
  // The first card has landed and the second is still on its way.
  player.wait(0.65s);
  std::vector<int> dealtTo;
  for (const SeatView* view : player.all<SeatView>()) {
    if (view->uid() > 0 && !cardsOf(*view).empty()) dealtTo.push_back(table().player(view->uid())->seat);
  }
  EXPECT_THAT(dealtTo, ElementsAre(first));
}

}  // namespace
}  // namespace pokdeng

namespace pokdeng {
namespace {

class ThaiPokDengJourney : public PokDengJourney {
 protected:
  ThaiPokDengJourney() : PokDengJourney({.market = "th"}) {}
};

TEST_F(ThaiPokDengJourney, FromTheHallToATableAndBackToTheLobby) {
  player.tap("rooms.pokdeng");
  player.waitForPlace("PokDengLobbyScene");
  player.tap("lobby.level.1");
  player.waitForPlace(PokDengRoomScene::kName);
  player.waitUntil([&] { return player.reads("pokdeng.leastBet") == "ขั้นต่ำ: 100"; });
  waitForNextHand();
  player.tap("pokdeng.chip.2");
  player.waitUntil([&] { return table().stakeOf(account().uid) > 0; });
  waitForPhase(Phase::result);
  player.wait(4.5s);
  expectTheServersBalances();

  player.tap("room.menu");
  player.tap("menu.back");
  player.waitForPlace("PokDengLobbyScene");
  EXPECT_EQ(qv().player.getMoney(), account().money);
}

}  // namespace
}  // namespace pokdeng
