/*
 * Turns the raise limits of a turn into a range and maps a slider's fraction onto whole units
 * within it.
 */
#include "room/betting/RaiseRange.h"

#include <algorithm>
#include <cmath>

namespace room::betting {

RaiseRange RaiseRange::of(const Turn& turn, std::int64_t smallBlind, std::int64_t stack) {
  if (stack <= turn.raiseMin) return {stack, stack, 2 * smallBlind};
  return {turn.raiseMin, std::max(turn.raiseMin, turn.raiseMax), 2 * smallBlind};
}

std::int64_t RaiseRange::valueAt(double percent) const {
  if (percent <= 0) return valueMin;
  const std::int64_t raw = valueMin + std::llround(percent * static_cast<double>(valueMax - valueMin));
  if (percent >= 1 || raw >= valueMax) return valueMax;
  // Rounding may step past an end, hence the clamp. From 100 to 1000 in units of 40, 0.5 gives
  // 550, which rounds to 560.
  return std::clamp(rounded(raw), valueMin, valueMax);
}

std::int64_t RaiseRange::rounded(std::int64_t amount) const {
  if (unit <= 0) return amount;
  const std::int64_t over = amount % unit;
  return amount - over + (2 * over > unit ? unit : 0);
}

}  // namespace room::betting
