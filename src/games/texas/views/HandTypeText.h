#pragma once

#include <string>

#include "base/Text.h"
#include "core/Services.h"
#include "rules/PokerEvaluator.h"

namespace texas {

// The market's name for a hand; `keys` is "CARD_TYPE_%s" or "WIN_CARD_TYPE_%s".
inline std::string handTypeText(std::string_view keys, rules::HandType type) {
  const int number = static_cast<int>(type) - static_cast<int>(rules::HandType::HIGH_CARD) + 1;
  return poker::text("TEXAS", base::fill(keys, number));
}

}  // namespace texas
