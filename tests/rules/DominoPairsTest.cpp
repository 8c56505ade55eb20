/*
 * Checks how three or four domino tiles are arranged into pairs, how a pair is valued and when two
 * arrangements count as the same. Ids are two digits, one for each half of the tile.
 */
#include "rules/DominoPairs.h"

#include <gtest/gtest.h>

namespace rules {
namespace {

using Layouts = std::vector<std::vector<int>>;

TEST(DominoPairs, APairIsWorthItsPipsModuloTen) {
  const struct {
    // 63 and 55 hold 9 + 10 = 19 pips, worth 9. A negative id still gives a value from 0 to 9: -9
    // becomes 1.
    int tile, other, value;
  } cases[] = {{63, 55, 9}, {66, 42, 8}, {55, 44, 8}, {0, 0, 0}, {63, 36, 8}, {-63, 0, 1}};
  for (const auto& [tile, other, value] : cases) EXPECT_EQ(pairValue(tile, other), value) << tile << "+" << other;
}

TEST(DominoPairs, FourTilesSplitThreeWaysWithTheBetterPairFirst) {
  // 56 and 60 are worth 7 against 0 for 12 and 34, so that pair moves to the front.
  EXPECT_EQ(arrangementsOf(std::vector{12, 34, 56, 60}),
            (Layouts{{56, 60, 12, 34}, {12, 56, 34, 60}, {12, 60, 34, 56}}));
  // 11+44 and 22+33 are both worth 0: the pair without the first tile leads.
  EXPECT_EQ(arrangementsOf(std::vector{11, 22, 33, 44}),
            (Layouts{{11, 22, 33, 44}, {11, 33, 22, 44}, {22, 33, 11, 44}}));
}

TEST(DominoPairs, ThreeTilesLeaveEachTileOnceForTheFourth) {
  // The first two tiles form the pair and the last one waits. Other tile counts give no
  // arrangement.
  EXPECT_EQ(arrangementsOf(std::vector{10, 20, 30}), (Layouts{{10, 20, 30}, {10, 30, 20}, {20, 30, 10}}));
  EXPECT_EQ(arrangementsOf(std::vector<int>{}), Layouts{});
  EXPECT_EQ(arrangementsOf(std::vector{10, 20}), Layouts{});
  EXPECT_EQ(arrangementsOf(std::vector{10, 20, 30, 40, 50}), Layouts{});
}

TEST(DominoPairs, LayoutsShowTheSameWhenTheirFirstPairOrBothValuesAgree) {
  const struct {
    std::vector<int> layout, other;
    // The order inside a pair is ignored. 11, 44, 22, 33 equals its swapped form because both
    // pairs are worth 0, while layouts of unequal length, or of neither three nor four tiles, are
    // never the same.
    bool same;
  } cases[] = {{{10, 20, 30, 40}, {20, 10, 40, 30}, true},
               {{10, 20, 30, 40}, {10, 30, 20, 40}, false},
               {{11, 44, 22, 33}, {22, 33, 11, 44}, true},
               {{10, 20, 30}, {20, 10, 30}, true},
               {{10, 20, 30}, {10, 30, 20}, false},
               {{10, 20, 30}, {10, 20, 30, 40}, false},
               {{}, {}, false},
               {{10, 20}, {10, 20}, false}};
  for (const auto& [layout, other, same] : cases) EXPECT_EQ(showsTheSame(layout, other), same);
}

}  // namespace
}  // namespace rules
