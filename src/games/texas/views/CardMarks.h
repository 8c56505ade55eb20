#pragma once

#include <algorithm>
#include <span>

#include "room/views/PokerCard.h"
#include "rules/Card.h"

namespace texas {

// The cards of a hand that are to be highlighted, wherever they lie.
using CardMarks = std::span<const rules::Card>;

// Highlights the card if it is one of them, and tells whether it is.
inline bool markIfAmong(room::PokerCard& card, CardMarks marks) {
  const bool among = card.isVisible() && std::ranges::count(marks, card.getCard(), &rules::Card::byte) > 0;
  if (among) card.addDark(room::PokerCard::kWideHighlight);
  return among;
}

}  // namespace texas
