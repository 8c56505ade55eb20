/*
 * Checks what surrounds the hands at a Pok Deng table: drawing order, tips to the house, standing
 * up, changing tables and who holds a seat. Most tests act through the player's taps and then
 * compare the screen with the sandbox table or with the messages that the server received. Others
 * send a message straight to the app, which changes the screen but leaves the sandbox table as it
 * was. Joining already seats the player here, so no test calls sitDown.
 */
#include "PokDengJourney.h"
#include "app/Const.h"
#include "core/Services.h"
#include "engine/NineSlice.h"
#include "games/pokdeng/PokDengRes.h"
#include "protocol/messages/PokDeng.h"
#include "protocol/messages/Room.h"
#include "room/table/BetPlate.h"

namespace pokdeng {
namespace {

// The nodes below a root, in the order that they are drawn.
void drawingOrder(const engine::Node& node, std::vector<const engine::Node*>& order) {
  const auto children = node.children();
  auto next = children.begin();
  // Children with a negative z are drawn before their parent and the rest after it, which relies
  // on children() being sorted by z. Children at -1, 0 and 2 give the order -1, the node itself,
  // 0, 2.
  for (; next != children.end() && (*next)->z() < 0; ++next) drawingOrder(**next, order);
  order.push_back(&node);
  for (; next != children.end(); ++next) drawingOrder(**next, order);
}

TEST_F(PokDengJourney, TheDealerButtonLiesOverTheHousesShownCards) {
  join();
  const SeatView* house = nullptr;
  player.waitUntil(
      [&] {
        // Looked up afresh on each try, because the view at the dealer's place may change while
        // the hand goes on; the last one found is used below.
        house = seatAt(kDealerPlace);
        return house && house->isShown();
      },
      kHand);
  std::vector<const engine::Node*> order;
  drawingOrder(*qv().director.runningScene(), order);
  const auto button = std::ranges::find(order, &player.waitFor("dealer.button"));
  ASSERT_NE(button, order.end());
  int cards = 0;
  for (const room::PokerCard* card : player.all<room::PokerCard>()) {
    if (card->parent() != house) continue;
    ++cards;
    // A later position in the order is drawn on top. A card that is missing from the order gives
    // end(), which is not before the button, and so fails too.
    EXPECT_LT(std::ranges::find(order, card), button) << "a card of the house over the button";
  }
  // Keeps the loop above from passing without having met a card of the house.
  EXPECT_GE(cards, 2);
}

TEST_F(PokDengJourney, ASeatedPlayerTipsTheHouseWhoThrowsAKissBack) {
  join();
  ASSERT_TRUE(player.sees("pokdeng.heart"));
  const std::int64_t before = table().balance(account());
  player.tap("pokdeng.heart");
  player.waitUntil([&] { return table().balance(account()) < before; });
  player.wait(2s);
  EXPECT_EQ(before - table().balance(account()), 100) << "the level's first chip";
  EXPECT_EQ(viewOf(account().uid).plate().shownText(), room::amountText(table().balance(account())));
  EXPECT_EQ(room::tableBalance(), table().balance(account()));
}

// With no stored room list the chips are the record's, 50 to 200 for a new player, and the heart tips the first.
TEST_F(PokDengJourney, WithoutARowForTheLevelTheChipsAndTheTipAreTheRecordsOwn) {
  // Has to come before join(), so that the room is entered with the list already empty.
  qv().state.putString(app::Const::KEY_ROOM_LIST_INFO, "");
  join();
  waitForNextHand();
  ASSERT_TRUE(player.sees("pokdeng.chip.1"));
  EXPECT_EQ(player.reads("pokdeng.chip.1"), "50");
  EXPECT_EQ(player.reads("pokdeng.chip.2"), "100");
  EXPECT_EQ(player.reads("pokdeng.chip.3"), "150");
  player.tap("pokdeng.heart");
  player.waitUntil([&] { return !server.game.received<protocol::Tip>().empty(); });
  EXPECT_EQ(server.game.received<protocol::Tip>().back().money, 50);
}

TEST_F(PokDengJourney, StandingUpWalksTheTableHomeAndChangingTablesSeatsThePlayerElsewhere) {
  join();
  // Kept from before standing up; the comparison with kNoSeat further down shows that the player
  // really had a seat to leave.
  const int seat = this->seat();
  player.tap("room.standUp");
  player.waitFor("room.changeTable");
  player.wait(1.5s);
  EXPECT_FALSE(table().player(account().uid)->isSeated());
  EXPECT_FALSE(player.sees("pokdeng.heart"));
  EXPECT_FALSE(player.sees("pokdeng.chip.1"));
  for (SeatView* view : player.all<SeatView>()) {
    if (view->uid() == 0) continue;
    // With the player standing, the view is no longer turned towards an own seat: whoever has seat
    // 3 on the server is drawn at place 3.
    EXPECT_EQ(number(view->place()), table().player(view->uid())->seat) << "uid " << view->uid();
  }
  EXPECT_NE(seat, protocol::kNoSeat);

  const int tid = table().tid();
  player.tap("room.changeTable");
  player.waitUntil(
      [&] {
        // The player may be at no table between leaving one and joining the next. table() would
        // dereference that null, so the pointer is tested here first.
        const sandbox::Table* now = server.tables.of(account().uid);
        return now && now->tid() != tid;
      },
      kHand);
  player.waitUntil([&] { return !player.reads("pokdeng.leastBet").empty() && !player.sees("room.mask"); });
  player.wait(2s);
  EXPECT_EQ(qv().app.tid, table().tid());
  EXPECT_EQ(room::tableBalance(), table().balance(account()));
}

// The record of whoever held the seat goes with them: nothing of theirs takes the newcomer's money.
TEST_F(PokDengJourney, ASitDownOnAHeldSeatReplacesItsPlayer) {
  join();
  sandbox::Player& held = *table().seated().front();
  // Read before the message goes out, since this uid is needed afterwards to show that its view is
  // gone.
  const int before = held.uid();
  server.game.send(
      account().uid,
      protocol::SatDown{
          .uid = 777'001, .seatId = held.seat, .money = 1'234, .userinfo = R"({"nickName":"Nok","gender":2})"});
  player.wait(0.5s);
  EXPECT_EQ(viewOf(777'001).plate().shownText(), "1234");
  EXPECT_ANY_THROW(viewOf(before));
  // Addressed to the player who was replaced. If their record still pointed at the seat, the
  // newcomer's plate would turn from 1234 to 99.
  server.game.send(account().uid, protocol::RefreshMoneyUid{.uid = before, .money = 99});
  player.wait(0.3s);
  EXPECT_EQ(viewOf(777'001).plate().shownText(), "1234");
}

// The own stake at the own place lies on the own plate; whoever sits there once the player stands has the common one.
TEST_F(PokDengJourney, OnlyTheOwnStakeAtTheOwnPlaceLiesOnTheOwnPlate) {
  const auto plateOf = [&](const SeatView& view) {
    // The plate is the first NineSlice directly below the seat's stake node; with none there the
    // name is empty and matches neither picture.
    for (const auto& child : player.waitFor(view.name() + ".stake").children()) {
      if (const auto* plate = dynamic_cast<const engine::NineSlice*>(child.get())) return plate->picture().name();
    }
    return std::string();
  };
  join();
  waitForNextHand();
  player.tap("pokdeng.chip.1");
  player.waitUntil([&] { return table().stakeOf(account().uid) > 0; });
  player.wait(0.5s);
  ASSERT_EQ(viewOf(account().uid).place(), kOwnPlace);
  EXPECT_EQ(plateOf(viewOf(account().uid)), PokDengRes::PokDeng_mybetBg);

  // Done on the server's table rather than by a tap, so no question about leaving a hand comes
  // between.
  table().standUp(*table().player(account().uid), protocol::stand_reason::kNotice);
  player.wait(1.5s);
  // Once the player stands, places and seats have the same numbers, so a bot on this seat appears
  // at the own place. One that is already there is kept.
  if (!table().playerAt(number(kOwnPlace))) table().addBot(number(kOwnPlace));
  player.wait(0.5s);
  const SeatView& other = *seatAt(kOwnPlace);
  ASSERT_GT(other.uid(), 0);
  ASSERT_NE(other.uid(), account().uid);
  server.game.send(account().uid, protocol::pokdeng::OtherBet{.uid = other.uid(), .usermoney = 9'000, .bet = 1'000});
  player.wait(0.5s);
  EXPECT_TRUE(player.waitFor(other.name() + ".stake").isVisible());
  EXPECT_EQ(plateOf(other), room::BetPlate::kCommonPicture);
}

TEST_F(PokDengJourney, StandingUpInAHandAsksFirst) {
  join();
  waitForNextHand();
  player.tap("pokdeng.chip.1");
  // The question depends on taking part in the hand, so the stake has to reach the server before
  // the player asks to stand.
  player.waitUntil([&] { return table().stakeOf(account().uid) > 0; });
  player.tap("room.standUp");
  player.waitFor("popup.cancel");
  player.tap("popup.cancel");
  player.wait(0.5s);
  EXPECT_TRUE(table().player(account().uid)->isSeated());
  EXPECT_THAT(server.game.received<protocol::StandUp>(), IsEmpty());
}

}  // namespace
}  // namespace pokdeng
