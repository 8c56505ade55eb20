/*
 * Adds up the points of a hand and keeps the last digit: an ace, a king and a nine make 10, so 0.
 */
#include "rules/CardPoints.h"

#include "rules/Card.h"

namespace rules {
namespace {

constexpr int kBase = 10;

int pointsOf(int byte) {
  const int rank = Card::fromByte(byte).rank;
  if (rank == Card::kAce) return 1;
  return rank >= kBase ? 0 : rank;
}

}  // namespace

int cardPoints(std::span<const int> cards) {
  int sum = 0;
  for (const int card : cards) sum += pointsOf(card);
  return sum % kBase;
}

}  // namespace rules
