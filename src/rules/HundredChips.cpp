/*
 * Splits an amount greedily, walking the rising values from the back.
 */
#include "rules/HundredChips.h"

#include <algorithm>

namespace rules {

std::vector<ChipPart> splitHundredChips(std::int64_t amount, std::span<const std::int64_t> values) {
  std::vector<ChipPart> parts;
  std::int64_t rest = amount;
  for (std::size_t i = values.size(); i-- > 0 && rest > 0;) {
    const std::int64_t value = values[i];
    if (value <= 0) continue;
    const std::int64_t count = rest / value;
    if (count >= 1) {
      parts.push_back(
          {static_cast<int>(std::min<std::int64_t>(count, kHundredMostOfAValue)), value, static_cast<int>(i) + 1});
    }
    // Takes off the full count, not the capped one: 730 in chips of 10 and 100 gives five hundreds
    // and three tens, with 200 left undrawn.
    rest %= value;
  }
  return parts;
}

}  // namespace rules
