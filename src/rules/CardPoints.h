#pragma once

#include <span>

// The points of a Sangong or Pok Deng hand: each card counts its rank, an ace one and ten to king nothing; the sum
// modulo ten.
namespace rules {

// 0 to 9; cards are the bytes of the wire.
int cardPoints(std::span<const int> cards);

}  // namespace rules
