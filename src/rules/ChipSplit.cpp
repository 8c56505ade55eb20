/*
 * Breaks an amount into chips and boils the result down to what gets drawn. A split runs from the
 * highest multiple to the lowest and hands on the remainder; a pile then flattens the parts into
 * tiers and cuts the list short. The coin count is separate and compares the amount with fixed
 * steps.
 */
#include "rules/ChipSplit.h"

#include <algorithm>

namespace rules {
namespace {

constexpr int kPowersOfTen[] = {1, 10, 100, 1'000, 10'000, 100'000};
constexpr std::int64_t kMostInAPart = 10;
constexpr int kMostOfAValueInAPile = 4;
constexpr std::size_t kMostInAPile = 6;
// A coin more from each of these many units up.
constexpr std::int64_t kCoinSteps[] = {2, 4, 10, 16};

}  // namespace

std::vector<ChipPart> splitMpney(std::int64_t amount, std::int64_t unit, std::span<const int> multiples) {
  std::vector<ChipPart> parts;
  for (int tier = static_cast<int>(multiples.size()) - 1; tier >= 0 && unit > 0; --tier) {
    // Dividing first keeps a huge unit from overflowing.
    const std::int64_t count = amount / unit / multiples[tier];
    if (count < 1) continue;
    const std::int64_t value = unit * multiples[tier];
    // The cap of ten limits only the chips shown: the remainder below drops the full count, so the
    // parts may add up to less than the amount.
    parts.push_back({static_cast<int>(std::min(count, kMostInAPart)), value, tier});
    amount %= value;
  }
  if (amount > 0) parts.push_back({1, amount, 0});
  return parts;
}

std::vector<ChipPart> splitMpney1(std::int64_t amount, std::int64_t unit) {
  return splitMpney(amount, unit, kPowersOfTen);
}

std::vector<int> chipsOf(std::span<const ChipPart> parts, int mostOfAValue) {
  std::vector<int> tiers;
  for (const ChipPart& part : parts) tiers.insert(tiers.end(), std::min(part.num, mostOfAValue), part.tier);
  return tiers;
}

std::vector<int> pileOf(std::int64_t amount, std::int64_t unit) {
  auto tiers = chipsOf(splitMpney1(amount, unit), kMostOfAValueInAPile);
  // Cutting from the back loses the smallest chips: 1,234 at unit 10 gives tiers 2, 1, 1, 0, 0, 0,
  // 0 and the last goes.
  tiers.resize(std::min(tiers.size(), kMostInAPile));
  return tiers;
}

int goldCoinsOf(std::int64_t amount, std::int64_t unit) {
  if (amount <= 0) return 0;
  unit = std::max<std::int64_t>(unit, 1);
  int coins = 1;
  for (const std::int64_t step : kCoinSteps) coins += amount / step >= unit;
  return coins;
}

}  // namespace rules
