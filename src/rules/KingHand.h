#pragma once

#include <optional>
#include <span>
#include <vector>

// The card rules of a King hand: its points (low is good), the rank it would be wisest to discard, and the order the
// own hand is laid in. Cards are the bytes of the wire; a byte that is no card counts for nothing.
namespace rules {

// An ace counts 1, two to ten their face value, jack, queen and king 10 each.
int kingPoints(std::span<const int> cards);

// The cards of the rank whose discard weighs most: a rank weighs its count times its value (ace 1, jack 11, queen
// 12, king 13). Of ranks that weigh the same, the one that sheds more points, then the higher rank, is suggested.
// The cards keep their input order; an empty hand has no suggestion.
std::optional<std::vector<int>> kingSuggestedDiscard(std::span<const int> cards);

// The special hands of a five-card deal, from the least to the best; a hand that is none of them is plain.
enum class KingSpecial {
  plain = 0,
  flush = 3,          // five of one suit
  straight = 4,       // five ranks in a row, ace low or high
  fullHouse = 5,      // three of one rank and two of another
  fiveFaces = 6,      // jacks, queens and kings only
  fourOfAKind = 7,    // four of one rank
  straightFlush = 8,  // a straight in one suit
};

// Only a hand of exactly five cards can be special.
KingSpecial kingSpecial(std::span<const int> cards);

// True when `a` lies left of `b` in the own hand: ace low, then by suit (diamond, club, heart, spade).
bool kingHandOrder(int a, int b);

}  // namespace rules
