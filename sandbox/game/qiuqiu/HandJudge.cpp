/*
 * Ranks finished hands of four dominoes or three cards as a Judgement that compares by type, then
 * first value, then second. judge sends dominoes through bestLayout, which tries the arrangements
 * of the tiles and keeps the highest by judgeTiles, while cards go straight to judgeCards, where
 * their order does not matter. strengthOf turns the same judgement into a fraction for bots, and
 * also rates hands still short of their last tile or card. Nothing here keeps state, so a call
 * depends on its arguments alone.
 */
#include "sandbox/game/qiuqiu/HandJudge.h"

#include <algorithm>

#include "rules/Card.h"
#include "rules/CardPoints.h"
#include "rules/DominoPairs.h"

namespace sandbox {
namespace {

constexpr std::size_t kTiles = 4, kCards = 3;
constexpr int kMostPipsOfSmall = 9, kLeastPipsOfBig = 39;
constexpr int kFirstPicture = 11;  // the jack
constexpr double kPartHandWorth = 0.8, kTypeWorth = 0.9;

// A tile's id holds its two ends as decimal digits, so tile 56 has 5 + 6 = 11 pips.
int pipsOf(int tile) { return tile % 10 + tile / 10; }
bool isDouble(int tile) { return tile % 10 == tile / 10; }

int tileType(std::span<const int> layout) {
  int pips = 0;
  for (const int tile : layout) pips += pipsOf(tile);
  if (pips <= kMostPipsOfSmall) return domino_type::kSmall;
  if (pips >= kLeastPipsOfBig) return domino_type::kBig;
  if (std::ranges::all_of(layout, isDouble)) return domino_type::kFourDoubles;
  const bool bothNine = rules::pairValue(layout[0], layout[1]) == rules::kBestPair &&
                        rules::pairValue(layout[2], layout[3]) == rules::kBestPair;
  return bothNine ? domino_type::kQiuQiu : domino_type::kNone;
}

// Three ranks in a row, the ace high or low.
bool inARow(std::vector<int> ranks) {
  std::ranges::sort(ranks);
  // The ace sorts last, so ace, 2, 3 arrives as 2, 3, ace and would fail the step test below.
  if (ranks == std::vector{2, 3, rules::Card::kAce}) return true;
  return ranks[1] == ranks[0] + 1 && ranks[2] == ranks[1] + 1;
}

int cardType(std::span<const int> cards) {
  std::vector<int> ranks;
  std::vector<int> suits;
  for (const int byte : cards) {
    const rules::Card card = rules::Card::fromByte(byte);
    ranks.push_back(card.rank);
    suits.push_back(card.suit);
  }
  const bool flush = std::ranges::count(suits, suits[0]) == std::ssize(suits);
  const bool straight = inARow(ranks);
  // The order of these tests decides hands that fit several types. Three jacks are also all
  // pictures but count as trips; jack, queen, king of one suit is a straight flush, and in mixed
  // suits it counts as pictures, not as a straight.
  if (std::ranges::count(ranks, ranks[0]) == std::ssize(ranks)) return card_type::kTrips;
  if (flush && straight) return card_type::kStraightFlush;
  if (std::ranges::all_of(ranks, [](int rank) { return rank >= kFirstPicture && rank < rules::Card::kAce; }))
    return card_type::kPictures;
  if (straight) return card_type::kStraight;
  return flush ? card_type::kFlush : card_type::kNone;
}

}  // namespace

Judgement judgeTiles(std::span<const int> layout) {
  if (layout.size() != kTiles) return {};
  return {tileType(layout), rules::pairValue(layout[0], layout[1]), rules::pairValue(layout[2], layout[3])};
}

std::vector<int> bestLayout(std::span<const int> tiles) {
  std::vector<int> best(tiles.begin(), tiles.end());
  for (const auto& layout : rules::arrangementsOf(tiles)) {
    // Only a strictly better layout replaces the current one, so among equals the order given
    // stays.
    if (layout.size() == kTiles && judgeTiles(layout) > judgeTiles(best)) best = layout;
  }
  return best;
}

Judgement judgeCards(std::span<const int> cards) {
  if (cards.size() != kCards) return {0, rules::cardPoints(cards)};
  return {cardType(cards), rules::cardPoints(cards)};
}

Judgement judge(Deck deck, std::span<const int> hand) {
  return deck == Deck::dominoes ? judgeTiles(bestLayout(hand)) : judgeCards(hand);
}

double strengthOf(Deck deck, std::span<const int> hand) {
  const std::size_t whole = deck == Deck::dominoes ? kTiles : kCards;
  if (hand.size() < whole) {
    const int points =
        deck == Deck::dominoes && hand.size() >= 2 ? rules::pairValue(hand[0], hand[1]) : rules::cardPoints(hand);
    return kPartHandWorth * points / rules::kBestPair;
  }
  const Judgement judgement = judge(deck, hand);
  // Both decks divide by the highest card type, 5, so a small domino hand gives 0.9 + 0.1 * 4 / 5
  // = 0.98 and trips give 1.
  if (judgement.type > 0) return kTypeWorth + (1 - kTypeWorth) * judgement.type / card_type::kTrips;
  // The first value weighs ten times the second, as in the comparison: pairs of 7 and 4 give 0.9 *
  // 74 / 99, about 0.67.
  return kTypeWorth * (judgement.first * 10 + judgement.second) / 99.0;
}

}  // namespace sandbox
