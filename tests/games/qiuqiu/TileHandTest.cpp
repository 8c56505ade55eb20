/*
 * Deals tiles to a hand as the server's messages would, taps it, and checks the order on the
 * screen, the layout, the points and the type. A hand gets three tiles first and a fourth later,
 * which brings the server's own layout. Moves take time, so the tests wait after a tap before they
 * read the row. A tap guide that counts its showings in the app's state is tested beside it.
 */
#include "games/qiuqiu/views/HandGuide.h"
#include "games/qiuqiu/views/TileHand.h"

#include <gmock/gmock.h>

#include "app/SignedIn.h"
#include "engine/Sprite.h"

namespace qiuqiu {
namespace {

using Points = std::array<std::string, 2>;
using testing::ElementsAre;

class TileHandTest : public app::SignedIn {
 protected:
  TileHandTest() : hand(qv().director.runningScene()->add<TileHand>({.at = {400, 360}})) {}

  // The same deal is passed for each of the three slots, with the fourth marked as empty. Points
  // that are left unknown read "?".
  void dealThree(int a, int b, int c, int first, int last = Deal::kUnknown) {
    const Deal deal{.tiles = {a, b, c, Deal::kNoTile}, .firstPoints = first, .lastPoints = last};
    for (const int slot : {1, 2, 3}) hand.deal(slot, deal);
  }
  // Fills in the fourth tile alone: the hand keeps the three that it was dealt before.
  void dealFourth(int tile, std::vector<int> layout, int first, int last, int type = 0) {
    Deal deal{.layout = std::move(layout), .firstPoints = first, .lastPoints = last, .cardType = type};
    deal.tiles[3] = tile;
    hand.deal(4, deal);
  }
  void tap() { player.tap(hand.tileAt(1)); }
  // The tiles from left to right as they stand.
  std::vector<int> row() {
    // Sorted by x, because a slot keeps its number when its tile moves. Hidden tiles are left out,
    // so three dealt tiles give three ids.
    std::vector<std::pair<float, int>> tiles;
    for (int slot = 1; slot <= TileHand::kTiles; ++slot) {
      const room::DominoView& tile = hand.tileAt(slot);
      if (tile.isVisible()) tiles.emplace_back(tile.position().x, tile.getCard().id());
    }
    std::ranges::sort(tiles);
    std::vector<int> ids;
    for (const auto& [x, id] : tiles) ids.push_back(id);
    return ids;
  }

  // Declared before the hand, so that the sheet is there when the constructor builds the view.
  const engine::Sheet tiles_{room::DominoView::kSheet};
  TileHand& hand;
};

TEST_F(TileHandTest, TapsCycleThroughTheLayoutsThatShowSomethingElse) {
  dealThree(65, 43, 21, 8);
  EXPECT_EQ(hand.pointsShown(), (Points{"8", "?"}));
  // A tile's digits are its two ends, and a pair counts the last digit of their sum: 65 and 21
  // give 6+5+2+1 = 14, so "4". The third tile has no partner yet and reads "?". The third tap
  // comes back to the first layout.
  const struct {
    std::vector<int> layout;
    Points points;
  } taps[] = {{{65, 21, 43}, {"4", "?"}}, {{43, 21, 65}, {"0", "?"}}, {{65, 43, 21}, {"8", "?"}}};
  for (const auto& [layout, points] : taps) {
    tap();
    player.wait(0.3s);
    EXPECT_EQ(hand.layout(), layout);
    EXPECT_EQ(row(), layout);
    EXPECT_EQ(hand.pointsShown(), points);
  }

  // The cursor goes on over the new list, skipping the layout that the server chose.
  dealFourth(11, {43, 11, 65, 21}, 9, 4);
  tap();
  EXPECT_EQ(hand.layout(), (std::vector{43, 11, 65, 21}));  // the tiles wait 0.6 s before they move, and so do taps
  player.wait(1s);
  EXPECT_EQ(row(), (std::vector{43, 11, 65, 21}));
  EXPECT_EQ(hand.pointsShown(), (Points{"9", "4"}));
  EXPECT_TRUE(hand.firstIsMarked());
  tap();
  player.wait(0.3s);
  EXPECT_EQ(row(), (std::vector{65, 11, 43, 21}));
  tap();
  player.wait(0.3s);
  EXPECT_EQ(row(), (std::vector{65, 43, 21, 11}));
  EXPECT_EQ(hand.pointsShown(), (Points{"8", "5"}));
  EXPECT_FALSE(hand.firstIsMarked());
}

TEST_F(TileHandTest, TwoPairsOfNineShowTheirTypeUntilATapBreaksThem) {
  // 44 and 10 make 9, and 55 and 63 make 19, so 9 again. The tap pairs 44 with 55 (18) and 10 with
  // 63 (10), which leaves "8" and "0" and no type.
  dealThree(44, 10, 55, 9);
  dealFourth(63, {44, 10, 55, 63}, 9, 9, TileHand::kQiuQiu);
  player.wait(1s);
  EXPECT_TRUE(hand.typeImage().isVisible());
  EXPECT_EQ(hand.pointsShown(), Points{});
  tap();
  player.wait(0.3s);
  EXPECT_EQ(hand.layout(), (std::vector{44, 55, 10, 63}));
  EXPECT_FALSE(hand.typeImage().isVisible());
  EXPECT_EQ(hand.pointsShown(), (Points{"8", "0"}));
  EXPECT_EQ(hand.cardType(), 0);
}

TEST_F(TileHandTest, AServersTypeStaysThroughEveryTap) {
  dealThree(10, 20, 30, 3);
  dealFourth(21, {10, 20, 30, 21}, 3, 6, 4);
  player.wait(1s);
  for (int taps = 0; taps < 3; ++taps) {
    tap();
    player.wait(0.3s);
    EXPECT_TRUE(hand.typeImage().isVisible());
    EXPECT_EQ(hand.cardType(), 4);
  }
}

TEST_F(TileHandTest, AFoldDarkensAndFreezesTheTilesUntilTheTableClears) {
  int guides = 0;
  hand.onTap = [&] { ++guides; };
  dealThree(65, 43, 21, 8);
  hand.fold();
  tap();
  EXPECT_EQ(guides, 0);
  EXPECT_EQ(hand.layout(), (std::vector{65, 43, 21}));
  EXPECT_TRUE(hand.tileAt(1).darked());

  hand.clear();
  EXPECT_FALSE(hand.tileAt(1).darked() || hand.tileAt(1).isVisible());
  EXPECT_EQ(hand.pointsShown(), Points{});
  dealThree(12, 34, 56, 0);
  tap();
  EXPECT_EQ(guides, 1);
}

TEST_F(TileHandTest, TheShowLaysTheTilesOutAsGivenWithTheirPoints) {
  dealThree(65, 43, 21, 8);
  // The points of -1 read "?". Once the tiles are shown, a late deal changes nothing.
  hand.show({43, 11, 65, 21}, 9, -1, 0);
  EXPECT_EQ(row(), (std::vector{43, 11, 65, 21}));
  EXPECT_EQ(hand.pointsShown(), (Points{"9", "?"}));
  EXPECT_FALSE(hand.tapsAllowed());
  hand.deal(4, {.tiles = {1, 2, 3, 4}});
  EXPECT_EQ(row(), (std::vector{43, 11, 65, 21}));
}

TEST_F(TileHandTest, TheGuideShowsOnTheFirstThreeDealsOnAPhoneAndNeverAgain) {
  const engine::Sheet guides(HandGuide::kSheet);
  auto& guide = qv().director.runningScene()->add<HandGuide>({.at = {560, 300}});
  const auto& sprite = dynamic_cast<const engine::Sprite&>(*guide.children().front());
  for (int deal = 1; deal <= 3; ++deal) {
    guide.show();
    EXPECT_TRUE(guide.isShowing());
    // A copy, since the sprite's picture changes while the guide plays.
    const engine::Picture first = sprite.picture();
    player.wait(0.25s);
    EXPECT_NE(sprite.picture(), first) << "deal " << deal;
    guide.hide();
    EXPECT_FALSE(guide.isShowing());
  }
  // The count has reached 3, so this call shows nothing and adds nothing.
  guide.show();
  EXPECT_FALSE(guide.isShowing());
  EXPECT_EQ(qv().state.getInt(HandGuide::kShowings), 3);
}

}  // namespace
}  // namespace qiuqiu
