#pragma once

#include <cstdint>

#include "room/betting/Hand.h"

namespace room::betting {

// The amounts that a raise panel offers in one turn.
struct RaiseRange {
  // A stack that does not cover the smallest raise can only go in whole.
  static RaiseRange of(const Turn& turn, std::int64_t smallBlind, std::int64_t stack);

  // The ends are exact; between them the amount is rounded to whole units. `percent` runs from 0 to 1.
  std::int64_t valueAt(double percent) const;
  // To the nearest unit; half a unit rounds down. Without a unit nothing is rounded.
  std::int64_t rounded(std::int64_t amount) const;

  std::int64_t valueMin = 0, valueMax = 0, unit = 0;  // the big blind, or the table's least bet
};

}  // namespace room::betting
