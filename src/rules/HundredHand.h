#pragma once

#include <span>

// A Hundred heap of three cards, as card bytes: its points (rules/CardPoints.h), its type, the odds it pays at, and
// whether a region's heap beats the banker's.
namespace rules {

// The wire's card types, lowest first. A heap of none of them counts its points.
enum class HundredType {
  points = 0,
  flush = 1,        // three of one suit
  stream = 2,       // three in a run; the ace runs below the two and above the king
  gongzai = 3,      // three face cards
  flushStream = 4,  // a run of one suit
  sanGong = 5,      // three of a kind
  sanGong3 = 6,     // three threes
};

struct HundredHand {
  HundredType type = HundredType::points;
  int points = 0;
  int odds = 1;
};

inline constexpr int kHundredHighestType = static_cast<int>(HundredType::sanGong3);
inline constexpr int kHundredLowestBadge = 2, kHundredHighestOdds = 5;

// A heap of three valid cards; anything else counts its points at odds 1.
HundredHand judgeHundred(std::span<const int> cards);

// The odds a type pays at: 1 for points, 2 a flush, 3 a stream or three face cards, 4 a run of one suit, 5 three of a
// kind.
int hundredOdds(HundredType type);

// A region wins only with the better heap: a higher type, or the same type and more points. The banker takes ties.
bool beatsBanker(const HundredHand& region, const HundredHand& banker);

// The card type a heap's label shows from a number off the wire, or nothing for 0 and numbers outside 1 to 6.
bool hasTypeLabel(int cardType);
// The odds badge to draw for a number off the wire: 2 to 5, or 0 for none.
int oddsBadge(int odds);

}  // namespace rules
