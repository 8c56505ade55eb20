/*
 * Scores pairs of tiles by the last digit of their pips and lists the ways to split a hand into
 * pairs. Layouts can then be compared by what they show, not by tile order.
 */
#include "rules/DominoPairs.h"

#include <algorithm>

namespace rules {
namespace {

constexpr int kBase = 10;

int pipsOf(int tile) { return tile % kBase + tile / kBase; }

std::vector<int> betterPairFirst(int a, int b, int c, int d) {
  // On a tie the second pair goes first.
  if (pairValue(a, b) > pairValue(c, d)) return {a, b, c, d};
  return {c, d, a, b};
}

bool samePair(int a, int b, int c, int d) { return (a == c && b == d) || (a == d && b == c); }

}  // namespace

int pairValue(int tile, int other) {
  // Tiles 65 and 43 have 11 and 7 pips, 18 together, so the pair is worth 8.
  const int sum = (pipsOf(tile) + pipsOf(other)) % kBase;
  return sum < 0 ? sum + kBase : sum;  // a tile id from outside may be negative
}

std::vector<std::vector<int>> arrangementsOf(std::span<const int> hand) {
  if (hand.size() == 3) {
    const int a = hand[0], b = hand[1], c = hand[2];
    // The first two tiles form the pair and the third is left over.
    return {{a, b, c}, {a, c, b}, {b, c, a}};
  }
  if (hand.size() != 4) return {};
  const int a = hand[0], b = hand[1], c = hand[2], d = hand[3];
  return {betterPairFirst(a, b, c, d), betterPairFirst(a, c, b, d), betterPairFirst(a, d, b, c)};
}

bool showsTheSame(std::span<const int> layout, std::span<const int> other) {
  if (layout.size() != other.size() || (layout.size() != 3 && layout.size() != 4)) return false;
  if (layout.size() == 4) {
    const int first = pairValue(layout[0], layout[1]), second = pairValue(layout[2], layout[3]);
    const int otherFirst = pairValue(other[0], other[1]), otherSecond = pairValue(other[2], other[3]);
    // When all four pairs are worth the same, the layouts count as equal whichever tiles make them
    // up.
    if (first == second && otherFirst == otherSecond && first == otherFirst) return true;
  }
  return samePair(layout[0], layout[1], other[0], other[1]);
}

}  // namespace rules
