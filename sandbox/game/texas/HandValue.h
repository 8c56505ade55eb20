#pragma once

#include <array>
#include <compare>
#include <span>

// The sandbox's own judge of hold'em hands. It shares nothing with the client's evaluator, so each checks the other.
namespace sandbox {

struct HandValue {
  int category = 0;            // 0 for a high card, up to 9 for a royal flush
  std::array<int, 5> ranks{};  // in the order in which they break a tie

  auto operator<=>(const HandValue&) const = default;
};

// The best five of five to seven card bytes.
HandValue valueOf(std::span<const int> cards);
// A bot's rough opinion of its hand, from 0 to 1.
double strengthOf(std::span<const int> hole, std::span<const int> board);

}  // namespace sandbox
