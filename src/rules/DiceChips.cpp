/*
 * Turns a dice bet into the chips to draw and places the characters of their labels. An amount
 * reachable by doubling one chip stays a single chip; otherwise it is split from the highest value
 * down.
 */
#include "rules/DiceChips.h"

#include <algorithm>

namespace rules::dice {
namespace {

constexpr std::int64_t kMostOfAValue = 10;

}  // namespace

bool isDoubledChip(int rateNum, std::span<const std::int64_t> chips, std::int64_t amount) {
  if (rateNum <= 0 || amount <= 0) return false;
  return std::ranges::any_of(chips, [&](std::int64_t value) {
    // k = 0 is the plain chip, so a chip is doubled at most rateNum times: 150 reaches 600 with
    // rateNum 2.
    for (int k = 0; k <= rateNum && value > 0; ++k, value *= 2) {
      if (value == amount) return true;
      if (value > amount / 2) return false;  // doubling again would pass the amount, or overflow
    }
    return false;
  });
}

std::vector<DiceChip> splitDiceChips(std::int64_t amount, std::span<const std::int64_t> chips, int rateNum) {
  if (amount <= 0) return {};
  // This has to come before the split, which would show 600 as three chips of 200.
  if (isDoubledChip(rateNum, chips, amount)) return {{1, amount}};
  std::vector<DiceChip> parts;
  std::int64_t rest = amount;
  // The chips rise, so walking backwards takes the largest first.
  for (auto value = chips.rbegin(); value != chips.rend() && rest > 0; ++value) {
    if (*value <= 0) continue;
    const std::int64_t count = rest / *value;
    rest %= *value;
    if (count > 0) parts.push_back({static_cast<int>(std::min(count, kMostOfAValue)), *value});
  }
  if (rest > 0) parts.push_back({1, rest});
  return parts;
}

std::vector<int> chipLabelOffsets(Variant variant, std::size_t characters) {
  const bool even = variant == Variant::FishPrawnCrab;
  switch (characters) {
    case 1:
      return {0};
    case 2:
      return even ? std::vector<int>{-4, 4} : std::vector<int>{-4, 6};
    case 3:
      return even ? std::vector<int>{-8, 0, 8} : std::vector<int>{-10, -2, 8};
    case 4:
      return {-12, -4, 4, 12};
    default:
      return {};
  }
}

}  // namespace rules::dice
