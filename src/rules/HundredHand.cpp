/*
 * Judges a heap in two steps: points are counted for whatever cards come in, and a type is looked
 * for only in three valid cards. The type then sets the odds, and comparing two heaps looks at
 * type before points. The label and badge checks stand apart and filter plain numbers.
 */
#include "rules/HundredHand.h"

#include <algorithm>
#include <array>

#include "rules/Card.h"
#include "rules/CardPoints.h"

namespace rules {
namespace {

constexpr int kHeap = 3, kJack = 11, kKing = 13, kThree = 3;

bool isRun(std::array<int, kHeap> ranks) {
  std::ranges::sort(ranks);
  // Sorting puts the ace last, so ace, two, three arrives as 2 3 ace and would fail the neighbour
  // test below.
  if (ranks == std::array{2, 3, Card::kAce}) return true;  // the ace below the two
  return ranks[1] == ranks[0] + 1 && ranks[2] == ranks[1] + 1;
}

HundredType typeOf(std::span<const int> cards) {
  std::array<int, kHeap> ranks{};
  std::array<int, kHeap> suits{};
  for (int i = 0; i < kHeap; ++i) {
    const Card card = Card::fromByte(cards[i]);
    ranks[i] = card.rank;
    suits[i] = card.suit;
  }
  const bool oneSuit = suits[0] == suits[1] && suits[1] == suits[2];
  if (ranks[0] == ranks[1] && ranks[1] == ranks[2]) {
    return ranks[0] == kThree ? HundredType::sanGong3 : HundredType::sanGong;
  }
  const bool run = isRun(ranks);
  if (run && oneSuit) return HundredType::flushStream;
  // Must come before the plain run: jack, queen and king of mixed suits are both, and gongzai is
  // the higher type. In one suit they have already returned as flushStream.
  if (std::ranges::all_of(ranks, [](int rank) { return rank >= kJack && rank <= kKing; })) {
    return HundredType::gongzai;
  }
  if (run) return HundredType::stream;
  if (oneSuit) return HundredType::flush;
  return HundredType::points;
}

}  // namespace

int hundredOdds(HundredType type) {
  switch (type) {
    case HundredType::flush:
      return 2;
    case HundredType::stream:
    case HundredType::gongzai:
      return 3;
    case HundredType::flushStream:
      return 4;
    case HundredType::sanGong:
    case HundredType::sanGong3:
      return kHundredHighestOdds;
    default:
      return 1;
  }
}

HundredHand judgeHundred(std::span<const int> cards) {
  const int points = cardPoints(cards);
  const bool valid =
      cards.size() == kHeap && std::ranges::all_of(cards, [](int byte) { return Card::fromByte(byte).isValid(); });
  // typeOf reads exactly three cards, so other heaps must leave here; they keep their points and
  // can still be compared.
  if (!valid) return {HundredType::points, points, 1};
  const HundredType type = typeOf(cards);
  return {type, points, hundredOdds(type)};
}

bool beatsBanker(const HundredHand& region, const HundredHand& banker) {
  // Compares the enumerators themselves, so their numeric order is the ranking.
  if (region.type != banker.type) return region.type > banker.type;
  return region.points > banker.points;
}

bool hasTypeLabel(int cardType) { return cardType >= 1 && cardType <= kHundredHighestType; }

// Odds of 1 get no badge, and a number above 5 gives 0 rather than being cut down to 5.
int oddsBadge(int odds) { return odds >= kHundredLowestBadge && odds <= kHundredHighestOdds ? odds : 0; }

}  // namespace rules
