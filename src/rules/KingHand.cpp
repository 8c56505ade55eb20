/*
 * Scores King hands on two scales: points cap the face cards at ten, while discard weights keep
 * jack, queen and king apart. Both count the ace as 1 through one helper, which also marks bytes
 * that are no card with 0. Special hands read the card's own rank instead and let the ace stand at
 * either end of a straight.
 */
#include "rules/KingHand.h"

#include <algorithm>
#include <array>

#include "rules/Card.h"

namespace rules {
namespace {

constexpr int kFaceValue = 10, kLowAce = 1;

// Ace 1, then two to king as their rank; 0 for a byte that is no card.
int lowRank(int byte) {
  const Card card = Card::fromByte(byte);
  if (!card.isValid()) return 0;
  return card.rank == Card::kAce ? kLowAce : card.rank;
}

int pointsOf(int byte) { return std::min(lowRank(byte), kFaceValue); }

}  // namespace

int kingPoints(std::span<const int> cards) {
  int sum = 0;
  for (const int card : cards) sum += pointsOf(card);
  return sum;
}

std::optional<std::vector<int>> kingSuggestedDiscard(std::span<const int> cards) {
  struct Group {
    int weight = 0, points = 0;
  };
  // The ace is stored at 1, so the king has the highest index and no slot for a high ace is
  // needed.
  std::array<Group, Card::kAce> groups{};  // by low rank; 0 holds what is no card
  for (const int card : cards) {
    const int rank = lowRank(card);
    if (rank == 0) continue;
    groups[rank].weight += rank;
    groups[rank].points += pointsOf(card);
  }
  int best = 0;
  for (int rank = kLowAce; rank < static_cast<int>(groups.size()); ++rank) {
    const Group& group = groups[rank];
    if (group.weight == 0) continue;
    const Group& leader = groups[best];
    // Three fours and one queen both weigh 12, but the fours shed 12 points against 10 and stay
    // ahead. Ranks are visited upwards, so `>=` gives a full tie to the higher one.
    if (best == 0 || group.weight > leader.weight || (group.weight == leader.weight && group.points >= leader.points))
      best = rank;
  }
  if (best == 0) return std::nullopt;
  std::vector<int> chosen;
  for (const int card : cards)
    if (lowRank(card) == best) chosen.push_back(card);
  return chosen;
}

namespace {

constexpr std::size_t kSpecialSize = 5;
constexpr int kJack = 11;

bool isStraight(std::span<const int> cards) {
  std::array<bool, Card::kAce + 1> held{};
  for (const int card : cards) {
    const int rank = Card::fromByte(card).rank;
    held[rank] = true;
    // Marked at both ends, so A 2 3 4 5 and 10 J Q K A each give five in a row, while Q K A 2 3
    // does not wrap round.
    if (rank == Card::kAce) held[kLowAce] = true;
  }
  int run = 0;
  for (const bool has : held) {
    run = has ? run + 1 : 0;
    if (run == static_cast<int>(kSpecialSize)) return true;
  }
  return false;
}

}  // namespace

KingSpecial kingSpecial(std::span<const int> cards) {
  // The ranks index arrays further down, so bytes that are no card must be turned away first.
  if (cards.size() != kSpecialSize || !std::ranges::all_of(cards, [](int card) { return lowRank(card) != 0; }))
    return KingSpecial::plain;
  std::array<int, Card::kAce + 1> counts{};
  for (const int card : cards) ++counts[Card::fromByte(card).rank];
  const int most = std::ranges::max(counts);
  const bool pairToo = std::ranges::count(counts, 2) == 1;
  const int suit = Card::fromByte(cards.front()).suit;
  const bool flush = std::ranges::all_of(cards, [&](int card) { return Card::fromByte(card).suit == suit; });
  const bool straight = isStraight(cards);
  if (flush && straight) return KingSpecial::straightFlush;
  if (most == 4) return KingSpecial::fourOfAKind;
  // Tested after four of a kind and before the full house: three jacks and two kings are
  // fiveFaces. An ace has low rank 1 and rules it out.
  if (std::ranges::all_of(cards, [](int card) { return lowRank(card) >= kJack; })) return KingSpecial::fiveFaces;
  if (most == 3 && pairToo) return KingSpecial::fullHouse;
  if (straight) return KingSpecial::straight;
  if (flush) return KingSpecial::flush;
  return KingSpecial::plain;
}

bool kingHandOrder(int a, int b) {
  const int rankA = lowRank(a), rankB = lowRank(b);
  // A byte that is no card has rank 0 and sorts before the aces.
  if (rankA != rankB) return rankA < rankB;
  return Card::fromByte(a).suit < Card::fromByte(b).suit;
}

}  // namespace rules
