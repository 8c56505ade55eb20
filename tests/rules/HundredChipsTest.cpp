/*
 * Breaks amounts into chips with splitHundredChips and compares the drawn counts and values with
 * literals. The helper split() flattens the parts into (count, value) pairs, so one comparison
 * covers both the order of the values and the number of chips.
 */
#include "rules/HundredChips.h"

#include <gtest/gtest.h>

namespace rules {
namespace {

constexpr std::int64_t kChips[] = {10, 100, 1000, 10000, 100000};
constexpr std::int64_t kGoldInHundredths[] = {100, 500, 2000, 5000, 20000};

std::vector<std::pair<int, std::int64_t>> split(std::int64_t amount, std::span<const std::int64_t> values) {
  std::vector<std::pair<int, std::int64_t>> drawn;
  for (const ChipPart& part : splitHundredChips(amount, values)) drawn.emplace_back(part.num, part.money);
  return drawn;
}

TEST(HundredChips, LargestFirstAtMostFiveOfAValueAndNoOddChip) {
  using Drawn = std::vector<std::pair<int, std::int64_t>>;
  // 235 gives two hundreds, then three tens out of the remaining 35; the last 5 is below the
  // smallest chip and is dropped.
  EXPECT_EQ(split(235, kChips), (Drawn{{2, 100}, {3, 10}}));
  // The tens come from 730 % 100 = 30, not from the 230 left after five hundreds, which would have
  // given five tens.
  EXPECT_EQ(split(730, kChips), (Drawn{{5, 100}, {3, 10}}));  // 200 of the 700 stay undrawn
  EXPECT_EQ(split(5, kChips), Drawn{});
  EXPECT_EQ(split(0, kChips), Drawn{});
  EXPECT_EQ(split(-300, kChips), Drawn{});
  EXPECT_EQ(split(2500, kGoldInHundredths), (Drawn{{1, 2000}, {1, 500}}));  // 25 gold
  // The amount does not fit in 32 bits. It would take 90,000 of the top chip, so the cap of five
  // applies and no smaller value follows.
  EXPECT_EQ(split(9'000'000'000, kChips), (Drawn{{5, 100000}}));
}

TEST(HundredChips, ValuesOfNothingArePassedOver) {
  constexpr std::int64_t values[] = {0, 100, -5};
  EXPECT_EQ(splitHundredChips(250, values).size(), 1u);
  EXPECT_EQ(splitHundredChips(250, values)[0].num, 2);
}

}  // namespace
}  // namespace rules
