/*
 * Ranks hold'em hands, both to decide a showdown and to guide the bots. valueOf tries every choice
 * of five cards, has valueOfFive score each and keeps the greatest. A score is a category followed
 * by ranks in tie-breaking order, so plain comparison of two scores settles two hands. strengthOf
 * condenses that score into one number, and uses a separate formula while the board is empty.
 */
#include "sandbox/game/texas/HandValue.h"

#include <algorithm>
#include <bit>
#include <vector>

namespace sandbox {
namespace {

// The order is the ranking: scores compare these numbers, and strengthOf calculates with them.
enum Category { kHighCard, kPair, kTwoPairs, kThree, kStraight, kFlush, kFullHouse, kFour, kStraightFlush, kRoyal };

constexpr int kAce = 14;
constexpr std::array kWheel = {kAce, 5, 4, 3, 2};

// A card byte holds the suit in its upper four bits and the rank in the lower four: 46 is suit 2,
// rank 14, an ace.
int rankOf(int card) { return card % 16; }
int suitOf(int card) { return card / 16; }

HandValue valueOfFive(const std::array<int, 5>& cards) {
  std::array<int, kAce + 1> held{};
  std::array<int, 5> ranks{};
  std::ranges::transform(cards, ranks.begin(), rankOf);
  for (const int rank : ranks) ++held[rank];
  // Larger groups come first, then higher ranks. A rank stays below 16, so the count always
  // outweighs it: K K 7 7 A gets 45, 45, 39, 39, 30 and keeps that order.
  std::ranges::sort(ranks, std::greater(), [&](int rank) { return held[rank] * 16 + rank; });

  const int most = held[ranks[0]];
  // Index 3 lies in the second group both for 3+2 and for 2+2+1; after a lone triple or pair it
  // holds a single card.
  const bool secondGroup = held[ranks[3]] == 2;
  if (most == 4) return {kFour, ranks};
  if (most == 3) return {secondGroup ? kFullHouse : kThree, ranks};
  if (most == 2) return {secondGroup ? kTwoPairs : kPair, ranks};

  // The five ranks are all different here, so a spread of 4 means a straight. With the ace as 1
  // the wheel passes that test and ranks below a six-high straight.
  if (ranks == kWheel) ranks = {5, 4, 3, 2, 1};
  const bool straight = ranks[0] - ranks[4] == 4;
  const bool flush = std::ranges::count(cards, suitOf(cards[0]), suitOf) == 5;
  if (straight && flush) return {ranks[0] == kAce ? kRoyal : kStraightFlush, ranks};
  return {flush ? kFlush : straight ? kStraight : kHighCard, ranks};
}

double heightOf(int rank) { return (rank - 2) / 12.0; }

double strengthBeforeTheFlop(int first, int second) {
  const int gap = std::abs(rankOf(first) - rankOf(second));
  const double height = (heightOf(rankOf(first)) + heightOf(rankOf(second))) / 2;
  if (gap == 0) return 0.55 + 0.45 * height;
  return 0.08 + 0.6 * height + (suitOf(first) == suitOf(second) ? 0.08 : 0) + (gap <= 2 ? 0.06 : 0);
}

}  // namespace

HandValue valueOf(std::span<const int> cards) {
  HandValue best;
  // Each bit of the mask selects one card; of seven cards, 21 of the 128 masks have five bits.
  // With fewer than five cards none does, and the default value is returned.
  for (unsigned chosen = 0; chosen < 1u << cards.size(); ++chosen) {
    if (std::popcount(chosen) != 5) continue;
    std::array<int, 5> five{};
    auto next = five.begin();
    for (std::size_t index = 0; index < cards.size(); ++index) {
      if (chosen & (1u << index)) *next++ = cards[index];
    }
    best = std::max(best, valueOfFive(five));
  }
  return best;
}

double strengthOf(std::span<const int> hole, std::span<const int> board) {
  if (board.empty()) return strengthBeforeTheFlop(hole[0], hole[1]);
  std::vector<int> cards(board.begin(), board.end());
  cards.insert(cards.end(), hole.begin(), hole.end());
  const HandValue value = valueOf(cards);
  if (value.category >= kStraight) return 0.88 + 0.02 * (value.category - kStraight);
  // A pair that lies on the board is everybody's.
  const bool ownsTheGroup = std::ranges::count(hole, value.ranks[0], rankOf) > 0;
  // With K K 7 on the board and A 2 in hand, the pair counts as a high card: 0.15 + 0.1 * 11/12,
  // about 0.24.
  const int category = ownsTheGroup ? value.category : std::max(0, value.category - 1);
  return 0.15 + 0.22 * category + (ownsTheGroup ? 0.25 : 0.1) * heightOf(value.ranks[0]);
}

}  // namespace sandbox
