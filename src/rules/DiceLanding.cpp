#include "rules/DiceLanding.h"

#include <algorithm>

namespace rules::dice {
namespace {

// Margins in from each side of the free room (low x, high x, low y, high y): the corner areas keep chips off their
// rounded corner and the eleven clear of its title.
struct Margins {
  int left = 0, right = 0, bottom = 0, top = 0;
};

constexpr Margins kBetMargins{10, 10, 10, 10};

Margins marginsFor(const Area& area, ChipKind kind) {
  const bool bet = kind == ChipKind::bet;
  const Bet b = area.bet;
  if (b == Bet{16, 1}) return bet ? Margins{30, 5, 5, 20} : Margins{30, 0, 0, 20};
  if (b == Bet{16, 12}) return bet ? Margins{5, 30, 0, 20} : Margins{0, 30, 0, 20};
  if (b == Bet{17, 1}) return bet ? Margins{30, 5, 20, 5} : Margins{30, 0, 20, 0};
  if (b == Bet{17, 2}) return bet ? Margins{5, 30, 20, 5} : Margins{0, 30, 20, 0};
  if (b == Bet{12, 0}) return bet ? Margins{10, 10, 5, 20} : Margins{0, 0, 0, 20};
  return bet ? kBetMargins : Margins{};
}

// Within [-free, free] whatever the margins; a range that the margins turn over becomes its middle.
Range rangeOf(int free, int lowMargin, int highMargin) {
  free = std::max(free, 0);
  Range range{-free + lowMargin, free - highMargin};
  if (range.low > range.high) range.low = range.high = std::clamp((range.low + range.high) / 2, -free, free);
  return range;
}

}  // namespace

LandingBox landingBox(Variant variant, const Area& area, ChipKind kind, int chipSize) {
  const int freeX = (area.width - chipSize) / 2, freeY = (area.height - chipSize) / 2;
  const Margins margins = variant == Variant::HiLo ? marginsFor(area, kind) : Margins{};
  return {rangeOf(freeX, margins.left, margins.right), rangeOf(freeY, margins.bottom, margins.top)};
}

}  // namespace rules::dice
