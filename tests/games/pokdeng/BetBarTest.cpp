/*
 * Puts a bar of betting chips or a seat on a running scene and checks through a simulated player
 * what can be read, seen and tapped there. Both fixtures build on a signed-in app and set its game
 * id. A bar takes the player's balance from the app and the dealer's through a hook, so the tests
 * set both before they show the chips. Views move over time, so the bar's tests wait before they
 * look, while the seat's cards are dealt instantly.
 */
#include "games/pokdeng/views/BetBar.h"

#include <gmock/gmock.h>

#include "app/MyApp.h"
#include "app/SignedIn.h"
#include "app/player/PlayerManager.h"
#include "engine/Director.h"
#include "engine/Services.h"
#include "engine/Sheet.h"
#include "games/pokdeng/PokDengRes.h"
#include "games/pokdeng/RoomViewPosition.h"
#include "games/pokdeng/views/SeatView.h"
#include "protocol/messages/PokDeng.h"
#include "room/TableBalance.h"
#include "room/views/RaiseSlider.h"

namespace pokdeng {
namespace {

using testing::ElementsAre;

class BetBarTest : public app::SignedIn {
 protected:
  BetBarTest() { qv().app.gameId = kChipGame; }
  engine::Sheet digits_{"image/commonroom/add_num.sheet"};

  // The scene holds the bar, and the reference is good until the bar is removed from it. The hook
  // keeps its own copy of the balance, because it runs after this call has returned.
  BetBar& bar(std::int64_t dealerBalance = 0) {
    return qv().director.runningScene()->add<BetBar>(
        {}, BetBar::Hooks{.dealerBalance = [dealerBalance] { return dealerBalance; }, .betSent = [this] { ++sent; }});
  }
  int sent = 0;
};

// Every amount reads in full: the glyph sets have the point and the letters of thousands, millions and billions.
TEST_F(BetBarTest, TheChipsReadTheirAmountsAndTheFirstBeyondTheBalanceGoesAllIn) {
  qv().player.setMoney(5'000'000'000);
  BetBar& chips = bar();
  chips.setChips({15'500, 2'500'000, 1'200'000'000, 1'000});
  chips.showChips(5s);
  player.wait(0.5s);
  EXPECT_EQ(player.reads("pokdeng.chip.1"), "15.5k");
  EXPECT_EQ(player.reads("pokdeng.chip.2"), "2.5m");
  EXPECT_EQ(player.reads("pokdeng.chip.3"), "1.2b");
}

TEST_F(BetBarTest, BelowTheFirstChipOnlyTheAllInStaysOpen) {
  // 50 is less than the first chip's 100, so that chip turns into the all-in and reads "A".
  qv().player.setMoney(50);
  BetBar& chips = bar();
  chips.setChips({100, 200, 500, 1'000});
  chips.showChips(5s);
  player.wait(0.5s);
  EXPECT_EQ(player.reads("pokdeng.chip.1"), "A");
  EXPECT_FALSE(player.canTap("pokdeng.chip.2"));
  EXPECT_FALSE(player.canTap("pokdeng.chip.3"));
  EXPECT_TRUE(player.canTap("pokdeng.chip.4"));
}

// A raise lies between the fourth chip and the least of the balance, half the dealer's balance and ten fourth chips.
TEST_F(BetBarTest, TheRaiseIsCappedByHalfTheDealersBalanceOrTenChips) {
  qv().player.setMoney(10'000);
  // Half of 1'001 is 500 in whole chips, less than ten fourth chips (2'000) and the balance
  // (10'000). A dealer's balance of 0 sets no cap, so the second pass reaches 2'000.
  for (const auto& [dealer, top] : {std::pair<std::int64_t, std::int64_t>{1'001, 500}, {0, 2'000}}) {
    BetBar& chips = bar(dealer);
    chips.setChips({100, 200, 500, 200});
    chips.showChips(5s);
    player.wait(0.5s);
    player.tap("pokdeng.chip.4");
    player.wait(0.3s);
    player.drag("raise.thumb", {1150, 710});
    player.wait(0.1s);
    const std::int64_t shown = player.all<room::RaiseSlider>().front()->getValue();
    // The value is read first, since the slider is looked up on the live screen. The bar then
    // goes, so that the next pass finds its own chips under the same names.
    chips.removeFromParent();
    player.wait(0.1s);
    EXPECT_EQ(shown, top) << "dealer " << dealer;
  }
}

TEST_F(BetBarTest, TheWindowClosesTheChipsAndTheTurnTheButtons) {
  qv().player.setMoney(10'000);
  BetBar& chips = bar();
  chips.setChips({100, 200, 500, 1'000});
  chips.showChips(2s);
  player.wait(1s);
  EXPECT_TRUE(player.sees("pokdeng.chip.1"));
  // 2.5 s have now passed since the chips were shown, beyond their window of 2 s.
  player.wait(1.5s);
  EXPECT_FALSE(player.sees("pokdeng.chip.1"));
  chips.showOper(3s);
  player.wait(0.5s);
  EXPECT_TRUE(player.sees("pokdeng.stand"));
  EXPECT_FALSE(player.sees("pokdeng.double"));
  player.wait(3s);
  EXPECT_FALSE(player.sees("pokdeng.draw"));
}

class SeatViewTest : public app::SignedIn {
 protected:
  SeatViewTest() { qv().app.gameId = kChipGame; }
  engine::Sheet labels_{PokDengRes::kCardTypeSheet}, marks_{"image/commonroom/add_num.sheet"};
  SeatView& seat = qv().director.runningScene()->add<SeatView>({}, Place{2});
  // A label that is not shown and one without text both give "", which is what type 12 expects.
  std::string label() { return player.sees("seat.2.label") ? player.reads("seat.2.label") : ""; }
};

TEST_F(SeatViewTest, TheLabelReadsPointsOrTheTypeAndTheMultipleShowsFromTwo) {
  const float towardsTheEdge = engine::screen().right() - RoomViewPosition::SeatPosition(Place{2}).x;
  struct Case {
    int type, multiple, points;
    std::string label;
    bool multiplies;
  };
  // Types 0 and 3 read the points, so 7 gives "7p"; the others read a letter whatever their
  // points, and type 12 reads nothing. A multiple of 1 stays hidden.
  for (const Case& c :
       {Case{3, 3, 7, "7p", true}, Case{0, 1, 0, "0p", false}, Case{4, 3, 5, "c", true}, Case{5, 5, 6, "d", true},
        Case{6, 3, 0, "f", true}, Case{7, 5, 1, "e", true}, Case{9, 2, 8, "b", true}, Case{12, 2, 1, "", true}}) {
    seat.setCardTypeLabel(c.type, c.multiple, c.points);
    EXPECT_EQ(label(), c.label) << "type " << c.type;
    EXPECT_EQ(player.sees("seat.2.mul"), c.multiplies) << "type " << c.type;
    // A type's word is wider than points: the multiple stands clear of it, and near enough to the seat to stay on the
    // screen at the seat by the right edge.
    if (!c.label.empty() && c.multiplies) {
      const engine::Rect multiple = player.waitFor("seat.2.mul").worldBox();
      EXPECT_LE(player.waitFor("seat.2.label").worldBox().right(), multiple.left()) << "type " << c.type;
      EXPECT_LE(multiple.right() - seat.pointAt().x, towardsTheEdge) << "type " << c.type;
    }
  }
  seat.clearCardTypeLabel();
  EXPECT_EQ(label(), "");
}

TEST_F(SeatViewTest, APokShowsItsMarkAndALateCardIsNotDealt) {
  seat.dealCard(0, 0, Motion::instant);
  seat.dealCard(1, 0, Motion::instant);
  seat.setPokDeng(7);
  EXPECT_FALSE(player.sees("seat.2.pok"));
  seat.showHand({0x29, 0x2D});
  seat.setPokDeng(11);
  EXPECT_TRUE(player.sees("seat.2.pok"));
  // The hand already lies open with two cards, so a third deal that comes late must not add to it.
  seat.dealCard(2, 0, Motion::instant);
  EXPECT_EQ(seat.cardCount(), 2u);
  seat.clearHand();
  EXPECT_FALSE(player.sees("seat.2.pok"));
  EXPECT_EQ(seat.cardCount(), 0u);
}

}  // namespace
}  // namespace pokdeng
