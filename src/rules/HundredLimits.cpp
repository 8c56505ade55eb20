/*
 * Works out how much may still be bet and fits the chip choice to it; the choice returned is meant
 * to come back as `current` next time.
 */
#include "rules/HundredLimits.h"

#include <algorithm>

#include "base/Saturating.h"

namespace rules {

std::int64_t hundredAllowance(std::int64_t totalLimit, std::int64_t selfLimit, std::int64_t ownBets,
                              std::int64_t tableBets) {
  const std::int64_t own = base::saturatingSub(selfLimit, ownBets);
  // Tested before subtracting, because -1 taken as a real limit would leave nothing to bet.
  if (totalLimit == kHundredNoLimit) return own;
  return std::min(base::saturatingSub(totalLimit, tableBets), own);
}

std::optional<ChipChoice> chooseHundredChip(std::span<const std::int64_t> chips, std::int64_t allowance,
                                            ChipChoice current) {
  if (chips.size() < kHundredChips) return std::nullopt;
  int allowed = 0;
  for (int button = kHundredChips; button >= 1 && allowed == 0; --button) {
    if (chips[button - 1] <= allowance) allowed = button;
  }
  // Staying automatic lets the largest fitting chip be selected once the allowance recovers.
  if (allowed == 0) return ChipChoice{0, -1, true};
  ChipChoice next = current;
  next.allowed = allowed;
  if (current.automatic || current.selected < 1 || current.selected > allowed) {
    next.selected = allowed;
    next.automatic = true;
  }
  return next;
}

}  // namespace rules
