#pragma once

#include "base/Random.h"
#include "sandbox/game/betting/Betting.h"

namespace sandbox {

struct BotView {
  protocol::betting::Turn turn;
  std::int64_t stack = 0, smallestBet = 0;
  double strength = 0;  // of its cards, from 0 to 1
};

// A legal move: it bets good cards, pays for fair ones while they are cheap, and bluffs now and then.
Move botMove(const BotView& view, base::Random& random);

}  // namespace sandbox
