#pragma once

#include "rules/DiceAreas.h"

// Where on its area a chip may land: an offset from the area's centre, so that the chip lies wholly on it.
namespace rules::dice {

enum class ChipKind { bet, payout };

struct Range {
  int low = 0, high = 0;
  bool operator==(const Range&) const = default;
};

struct LandingBox {
  Range x, y;
  bool operator==(const LandingBox&) const = default;
};

inline constexpr int kTableChipSize = 50;

// Never empty: an area too narrow for its margins lands chips about the middle of what the margins leave.
LandingBox landingBox(Variant variant, const Area& area, ChipKind kind, int chipSize = kTableChipSize);

}  // namespace rules::dice
