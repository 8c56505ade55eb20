#pragma once

namespace rules {

// A playing card. On the wire it is one byte: the suit from 0 in the high four bits, the rank in the low four.
struct Card {
  static constexpr int kTwo = 2, kAce = 14;
  static constexpr int kDiamond = 1, kClub = 2, kHeart = 3, kSpade = 4;

  int rank = 0, suit = 0;

  static constexpr Card fromByte(int byte) { return {byte & 0xf, ((byte >> 4) & 0xf) + 1}; }
  constexpr int byte() const { return (suit - 1) * 16 + rank; }
  constexpr bool isValid() const { return rank >= kTwo && rank <= kAce && suit >= kDiamond && suit <= kSpade; }
  bool operator==(const Card&) const = default;
};

}  // namespace rules
