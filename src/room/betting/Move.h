#pragma once

#include <cstdint>

#include "protocol/messages/Betting.h"

namespace room::betting {

// What the player answers a turn with.
struct Move {
  static Move fold() { return {protocol::betting::kFold, 0}; }
  // The whole amount is sent even when the stack is smaller: the server makes it an all-in.
  static Move checkOrCall(std::int64_t call) {
    return {call == 0 ? protocol::betting::kCheck : protocol::betting::kCall, call};
  }
  static Move raise(std::int64_t added) { return {protocol::betting::kRaise, added}; }

  bool operator==(const Move&) const = default;

  int ptype = 0;
  std::int64_t money = 0;
};

}  // namespace room::betting
