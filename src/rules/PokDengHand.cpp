/*
 * Turns two or three card bytes into a hand with a type, points and a multiple, and orders two
 * such hands. judgePokDeng takes the points from cardPoints and lets the number of cards choose
 * judgeTwo or judgeThree. isPok and comparePokDeng both read the order in rankOf, so moving a type
 * there changes both. The multiple plays no part in a comparison.
 */
#include "rules/PokDengHand.h"

#include <algorithm>
#include <array>

#include "rules/Card.h"
#include "rules/CardPoints.h"

namespace rules {
namespace {

// Ranks as they stand in the low four bits of a card byte; the bits above them hold the suit.
constexpr int kJack = 11, kKing = 13;
constexpr int kPairPays = 2, kThreePays = 3, kFivePays = 5;

// How the types rank against each other before points count: a pok beats every other hand, then the three-card
// hands, then the hands that count their points alone.
constexpr int rankOf(PokDengType type) {
  switch (type) {
    case PokDengType::nine:
    case PokDengType::nineFlush:
      return 6;
    case PokDengType::eight:
    case PokDengType::eightFlush:
      return 5;
    case PokDengType::threeCard:
      return 4;
    case PokDengType::straightFlush:
      return 3;
    case PokDengType::straight:
      return 2;
    case PokDengType::threeYellow:
      return 1;
    // others, pair, flushTwo and flushThree all land here, so a pair with 3 points loses to a
    // plain hand with 5.
    default:
      return 0;
  }
}

bool isStraight(std::array<int, 3> ranks) {
  std::ranges::sort(ranks);
  // The ace sorts behind the three, so this run would fail the step test below.
  if (ranks == std::array{2, 3, Card::kAce}) return true;  // the ace below the two
  return ranks[1] == ranks[0] + 1 && ranks[2] == ranks[1] + 1;
}

PokDengHand judgeTwo(int first, int second, int points) {
  const bool sameSuit = (first >> 4) == (second >> 4), pair = (first & 0xf) == (second & 0xf);
  const int multiple = sameSuit || pair ? kPairPays : 1;
  // Points are tested before the pair: a pair worth eight is typed eight, yet still pays 2.
  if (points == 9) return {sameSuit ? PokDengType::nineFlush : PokDengType::nine, points, multiple};
  if (points == 8) return {sameSuit ? PokDengType::eightFlush : PokDengType::eight, points, multiple};
  if (pair) return {PokDengType::pair, points, multiple};
  if (sameSuit) return {PokDengType::flushTwo, points, multiple};
  return {PokDengType::others, points, 1};
}

PokDengHand judgeThree(std::span<const int> cards, int points) {
  const std::array ranks{cards[0] & 0xf, cards[1] & 0xf, cards[2] & 0xf};
  const bool sameSuit = (cards[0] >> 4) == (cards[1] >> 4) && (cards[1] >> 4) == (cards[2] >> 4);
  // The type comes from the cards' shape alone, so three cards with nine points are no pok.
  if (ranks[0] == ranks[1] && ranks[1] == ranks[2]) return {PokDengType::threeCard, points, kFivePays};
  // A run of face cards is a straight.
  if (isStraight(ranks)) {
    return sameSuit ? PokDengHand{PokDengType::straightFlush, points, kFivePays}
                    : PokDengHand{PokDengType::straight, points, kThreePays};
  }
  // 11, 12, 13 has already left as a straight; 11, 11, 13 gets this far.
  if (std::ranges::all_of(ranks, [](int rank) { return rank >= kJack && rank <= kKing; })) {
    return {PokDengType::threeYellow, points, kThreePays};
  }
  if (sameSuit) return {PokDengType::flushThree, points, kThreePays};
  return {PokDengType::others, points, 1};
}

}  // namespace

bool isPok(PokDengType type) { return rankOf(type) >= rankOf(PokDengType::eight); }

PokDengHand judgePokDeng(std::span<const int> cards) {
  const int points = cardPoints(cards);
  if (cards.size() == 2) return judgeTwo(cards[0], cards[1], points);
  if (cards.size() == 3) return judgeThree(cards, points);
  return {PokDengType::others, points, 1};
}

int comparePokDeng(const PokDengHand& a, const PokDengHand& b) {
  if (const int ranks = rankOf(a.type) - rankOf(b.type); ranks != 0) return ranks;
  // Equal ranks above 0 tie whatever the points: two straights with 7 and 2 points give 0, and so
  // do nine and nineFlush.
  if (rankOf(a.type) != 0) return 0;
  return a.points - b.points;
}

}  // namespace rules
