#pragma once

#include <cstdint>

#include "base/Time.h"
#include "ui/NumberImage.h"

namespace hundred {

// The jackpot in its own digits, with a comma between thousands, centred on its place. It counts up to an amount from
// 0 in 24 steps; a gold room's shows whole gold.
class PotDigits : public ui::NumberImage {
 public:
  static constexpr int kSteps = 24;
  static constexpr base::Seconds kStep = 0.02s;

  PotDigits();

  void countTo(std::int64_t amount);
};

}  // namespace hundred
