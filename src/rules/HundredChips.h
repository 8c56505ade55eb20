#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "rules/ChipSplit.h"

// How a Hundred amount is drawn as table chips: the room's values, largest first, at most five of a value, and no odd
// chip. What the caps and a rest below the smallest value leave over is not drawn; texts show the exact amount.
namespace rules {

inline constexpr int kHundredMostOfAValue = 5;

// `values` rise and are in the amount's units (a gold room passes its chips in hundredths). Values that are not
// above 0 are passed over.
std::vector<ChipPart> splitHundredChips(std::int64_t amount, std::span<const std::int64_t> values);

}  // namespace rules
