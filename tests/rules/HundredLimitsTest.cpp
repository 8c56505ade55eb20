#include "rules/HundredLimits.h"

#include <gtest/gtest.h>

namespace rules {
namespace {

constexpr std::int64_t kChips[] = {10, 100, 1'000, 10'000, 100'000};
constexpr std::int64_t kGold[] = {100, 500, 2'000, 5'000, 20'000};  // 1 to 200 gold in hundredths

TEST(HundredLimits, TheAllowanceIsTheSmallerOfTheOwnAndTheTablesRest) {
  EXPECT_EQ(hundredAllowance(kHundredNoLimit, 3'000, 2'000, 50'000), 1'000);
  EXPECT_EQ(hundredAllowance(1'000, 1'000'000, 0, 500), 500);
  EXPECT_EQ(hundredAllowance(kHundredNoLimit, -1, 0, 0), -1);  // the banker's own limit lifts nothing
  EXPECT_LT(hundredAllowance(INT64_MAX, INT64_MIN, 5, -5), 0);
}

TEST(HundredLimits, ChipsAboveTheAllowanceAreMaskedAndTheSelectionFallsToTheLargestThatFits) {
  const struct {
    std::int64_t allowance;
    ChipChoice current, expected;
  } cases[] = {
      {1'000, {5, -1, false}, {3, 3, true}},  // nothing chosen: the largest that fits
      {1'000, {5, 2, false}, {3, 2, false}},  // a chip chosen by hand stays while it fits
      {50, {3, 2, false}, {1, 1, true}},      // and falls once it does not
      {10'000, {1, 1, true}, {4, 4, true}},   // an automatic choice follows the allowance up
      {500, {5, 5, true}, {2, 2, true}},      // table limit 1,000 with 500 on the table
      {9, {5, 3, false}, {0, -1, true}},      // below the smallest chip: all masked, nothing to send
      {-1, {5, 3, false}, {0, -1, true}},     // the banker
      {1'000'000, {5, 1, false}, {5, 1, false}},
  };
  for (const auto& [allowance, current, expected] : cases) {
    EXPECT_EQ(chooseHundredChip(kChips, allowance, current), expected) << allowance;
  }
}

TEST(HundredLimits, AGoldRoomComparesTheChipsInHundredths) {
  EXPECT_EQ(chooseHundredChip(kGold, 3'000, {}), (ChipChoice{3, 3, true}));
}

TEST(HundredLimits, ARowWithoutFiveChipsChangesNothing) {
  constexpr std::int64_t four[] = {10, 100, 1'000, 10'000};
  EXPECT_EQ(chooseHundredChip(four, 1'000, {5, 4, false}), std::nullopt);
}

}  // namespace
}  // namespace rules
