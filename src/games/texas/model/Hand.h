#pragma once

#include <array>

#include "games/texas/Types.h"
#include "room/betting/Hand.h"
#include "rules/PokerEvaluator.h"

namespace texas {

using room::betting::saneAmount;
using room::betting::saneTurn;
using room::betting::Status;
using room::betting::statusAfter;
using room::betting::Turn;

// The hand being played, with the cards that this client has seen of it.
struct Hand : room::betting::Hand {
  using Cards = std::array<int, 2>;

  rules::PokerEvaluator evaluate(Cards hole) const;

  Cards ownCards{};  // card bytes, 0 for none
  std::array<int, 5> board{};
};

}  // namespace texas
