#pragma once

#include <cstdint>

#include "room/betting/Hand.h"

namespace room::betting {

// The amounts that the raise slider offers in one turn.
struct RaiseRange {
  // A stack that does not cover the smallest raise can only go in whole.
  static RaiseRange of(const Turn& turn, std::int64_t smallBlind, std::int64_t stack);

  // The ends are exact; between them the amount is rounded to whole big blinds. `percent` runs from 0 to 1.
  std::int64_t valueAt(double percent) const;

  std::int64_t valueMin = 0, valueMax = 0, bigBlind = 0;
};

}  // namespace room::betting
