/*
 * Holds amounts to a range that can be reckoned with and turns a move into a player's status.
 */
#include "room/betting/Hand.h"

#include <algorithm>
#include <limits>

namespace room::betting {

Status statusAfter(int ptype, std::int64_t stack) {
  using namespace protocol::betting;
  if (ptype == kFold) return Status::folded;
  if (ptype == kCheck) return Status::checked;
  // A raise that leaves 0 is all-in; one that leaves 50 is still playing.
  return (ptype == kCall || ptype == kRaise) && stack == 0 ? Status::allIn : Status::playing;
}

std::int64_t saneAmount(std::int64_t amount) {
  return std::clamp<std::int64_t>(amount, 0, std::numeric_limits<std::int64_t>::max() / 128);
}

// Both parts are clamped before they are added, so the addition itself cannot overflow.
std::int64_t sum(std::int64_t amount, std::int64_t other) { return saneAmount(saneAmount(amount) + saneAmount(other)); }

Turn saneTurn(Turn turn) {
  for (std::int64_t* amount : {&turn.call, &turn.raiseMin, &turn.raiseMax, &turn.maxBet}) *amount = saneAmount(*amount);
  return turn;
}

}  // namespace room::betting
