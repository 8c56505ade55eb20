#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "rules/DiceAreas.h"

// How a dice table shows an amount as chips of the room's four values.
namespace rules::dice {

struct DiceChip {
  int num = 0;
  std::int64_t money = 0;  // of one chip

  bool operator==(const DiceChip&) const = default;
};

// The room's chip values when it has no row of its own, lowest first.
inline constexpr std::int64_t kDefaultChips[] = {50, 100, 150, 200};

// Whether an amount is one chip value doubled up to `rateNum` times (a bet from a doubled chip button).
bool isDoubledChip(int rateNum, std::span<const std::int64_t> chips, std::int64_t amount);

// Largest chips first, at most ten of a value, then one odd chip for what is left; a doubled chip is one chip.
// `chips` rise. A value that is not above 0 is passed over.
std::vector<DiceChip> splitDiceChips(std::int64_t amount, std::span<const std::int64_t> chips, int rateNum = 0);

// The offsets from a chip's centre at which the characters of a short amount text are drawn; empty beyond four.
// Fish-prawn-crab spaces two and three characters evenly.
std::vector<int> chipLabelOffsets(Variant variant, std::size_t characters);

}  // namespace rules::dice
