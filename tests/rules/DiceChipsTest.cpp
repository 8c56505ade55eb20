/*
 * Checks how a bet on the dice table is drawn as chips and where the characters of a chip's label
 * go. An amount that is a room value doubled up to rateNum times becomes a single chip; otherwise
 * it is split by value, largest first.
 */
#include "rules/DiceChips.h"

#include <gtest/gtest.h>

#include <limits>

namespace rules::dice {
namespace {

using Chips = std::vector<DiceChip>;

TEST(DiceChips, LargestValuesFirstAtMostTenEachThenAnOddChip) {
  const struct {
    std::int64_t amount;
    int rateNum;
    Chips chips;
  } cases[] = {
      {650, 0, {{3, 200}, {1, 50}}},
      {2500, 0, {{10, 200}, {1, 100}}},  // what lies beyond ten chips of a value is not drawn
      {30, 0, {{1, 30}}},
      {0, 0, {}},
      {-50, 2, {}},
      {800, 2, {{1, 800}}},  // 200 doubled twice
      {600, 2, {{1, 600}}},
      {1600, 2, {{8, 200}}},  // doubled three times is past the room's rate
      {800, 0, {{4, 200}}},
      {150, 1, {{1, 150}}},
  };
  for (const auto& [amount, rateNum, chips] : cases)
    EXPECT_EQ(splitDiceChips(amount, kDefaultChips, rateNum), chips) << amount << " at rate " << rateNum;
}

TEST(DiceChips, AValueOfNothingFromTheRoomListIsPassedOver) {
  // Room values may be zero or negative. Here only 1000 and 100 are usable, so 1250 leaves an odd
  // chip of 50.
  const std::int64_t broken[] = {0, 100, -5, 1000};
  EXPECT_EQ(splitDiceChips(1250, broken), (Chips{{1, 1000}, {2, 100}, {1, 50}}));
  // Zero stays zero however often it is doubled, so a zero value must not make an amount of 0
  // count as a doubled chip.
  EXPECT_FALSE(isDoubledChip(3, broken, 0));
  const std::int64_t none[] = {0, 0, 0, 0};
  EXPECT_EQ(splitDiceChips(70, none, 5), (Chips{{1, 70}}));
}

TEST(DiceChips, DoublingAHugeChipNeverOverflows) {
  constexpr auto kMost = std::numeric_limits<std::int64_t>::max();
  const std::int64_t huge[] = {1, 2, kMost / 2 + 1, kMost};
  // 1 doubled 62 times is exactly 2^62, the last power of two that fits in 64 signed bits.
  EXPECT_TRUE(isDoubledChip(62, huge, std::int64_t{1} << 62));
  // A rate of 1000 asks for far more doublings than the type can hold, so the search has to stop
  // before it overflows.
  EXPECT_FALSE(isDoubledChip(1000, huge, kMost - 1));
}

TEST(DiceChips, LabelsOfUpToFourCharactersAreSpreadAboutTheCentre) {
  using enum Variant;
  EXPECT_EQ(chipLabelOffsets(HiLo, 1), (std::vector<int>{0}));
  EXPECT_EQ(chipLabelOffsets(HiLo, 2), (std::vector<int>{-4, 6}));
  EXPECT_EQ(chipLabelOffsets(HiLo, 3), (std::vector<int>{-10, -2, 8}));
  EXPECT_EQ(chipLabelOffsets(FishPrawnCrab, 2), (std::vector<int>{-4, 4}));
  EXPECT_EQ(chipLabelOffsets(FishPrawnCrab, 3), (std::vector<int>{-8, 0, 8}));
  for (const Variant variant : {HiLo, FishPrawnCrab}) {
    EXPECT_EQ(chipLabelOffsets(variant, 4), (std::vector<int>{-12, -4, 4, 12}));
    // No characters, or more than four, give no offsets at all.
    EXPECT_TRUE(chipLabelOffsets(variant, 5).empty());
    EXPECT_TRUE(chipLabelOffsets(variant, 0).empty());
  }
}

}  // namespace
}  // namespace rules::dice
