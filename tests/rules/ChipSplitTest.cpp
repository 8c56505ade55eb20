/*
 * Pins how amounts become drawn chips: a capped split by value, a small pile of tiers and a count
 * of gold coins.
 */
#include "rules/ChipSplit.h"

#include <gtest/gtest.h>

#include <limits>

namespace rules {
namespace {

using Parts = std::vector<ChipPart>;

TEST(ChipSplit, CapsAValueAtTenChipsAndLeavesOneOddChip) {
  const int multiples[] = {1, 5, 15, 25};
  // Twelve chips of 25 fit into 310 but ten are kept, and the split goes on with 310 % 25 = 10,
  // two chips of 5. Each part is a count, a value and the index of its multiple.
  EXPECT_EQ(splitMpney(310, 1, multiples), (Parts{{10, 25, 3}, {2, 5, 1}}));
  EXPECT_EQ(splitMpney(260, 10, multiples), (Parts{{1, 250, 3}, {1, 10, 0}}));
  EXPECT_EQ(splitMpney(35, 10, multiples), (Parts{{3, 10, 0}, {1, 5, 0}}));
}

TEST(ChipSplit, APileHoldsFourOfAValueAndSixInAllWhateverTheAmounts) {
  constexpr auto kMost = std::numeric_limits<std::int64_t>::max();
  const struct {
    std::int64_t amount, unit;
    // One tier per chip: 1234 by 10 is one 1000, two 100s and three 10s, which fills the six
    // places, so the odd 4 gets no chip.
    std::vector<int> tiers;
  } cases[] = {{1234, 10, {2, 1, 1, 0, 0, 0}},
               {7350, 50, {2, 1, 1, 1, 1, 0}},
               {55, 10, {0, 0, 0, 0, 0}},
               {500, 1, {2, 2, 2, 2}},
               {0, 10, {}},
               {-kMost - 1, -1, {}},
               {500, 0, {0}},
               {kMost, kMost, {0}}};
  for (const auto& [amount, unit, tiers] : cases) EXPECT_EQ(pileOf(amount, unit), tiers) << amount << " by " << unit;
}

TEST(ChipSplit, GoldCoinsGrowWithTheAmountInUnits) {
  const struct {
    std::int64_t amount;
    int coins;
  } cases[] = {{0, 0}, {-5, 0}, {1, 1}, {19, 1}, {20, 2}, {30, 2}, {40, 3}, {99, 3}, {100, 4}, {159, 4}, {160, 5}};
  for (const auto& [amount, coins] : cases) EXPECT_EQ(goldCoinsOf(amount, 10), coins) << amount;
  EXPECT_EQ(goldCoinsOf(5, 0), 3);  // a unit below 1 counts as 1
}

}  // namespace
}  // namespace rules
