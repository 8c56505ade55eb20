/*
 * Finds the best five-card hand by bit operations on rank masks. addCard files each card twice, by
 * suit in ofSuit_ and by how often its rank is held in heldAtLeast_, and the two must stay in
 * step. getPokerHand tries the types from strongest to weakest; runs and flushes are read from the
 * masks directly, and structure handles the types built of equal ranks. bestOfRank turns a rank
 * back into a real card.
 */
#include "rules/PokerEvaluator.h"

#include <bit>

namespace rules {
namespace {

constexpr int kHandSize = 5, kLowAce = 1;

constexpr unsigned bitOf(int rank) { return 1u << rank; }

// Gives -1 for an empty mask, so callers test for bits first. Bits 2 and 5 set make a width of 6
// and a result of 5.
int highest(unsigned ranks) { return static_cast<int>(std::bit_width(ranks)) - 1; }

// The top rank of the highest five in a row, the ace counting low too.
std::optional<int> topOfRun(unsigned ranks) {
  if (ranks & bitOf(Card::kAce)) ranks |= bitOf(kLowAce);
  // A bit survives when the four ranks below it are held too: 5 to 9 leave bit 9, and an ace with
  // 2 to 5 leaves bit 5.
  const unsigned tops = ranks & (ranks << 1) & (ranks << 2) & (ranks << 3) & (ranks << 4);
  return tops ? std::optional(highest(tops)) : std::nullopt;
}

// Counts from the front of PokerHand::cards, which works because the groups come before the
// kickers.
int cardsThatMake(HandType type) {
  switch (type) {
    case HandType::HIGH_CARD:
      return 0;
    case HandType::ONE_PAIR:
      return 2;
    case HandType::THREE_OF_A_KIND:
      return 3;
    case HandType::TWO_PAIRS:
    case HandType::FOUR_OF_A_KIND:
      return 4;
    default:
      return kHandSize;
  }
}

}  // namespace

void PokerEvaluator::addCard(Card card) {
  // Refusing a card already held also bounds the loop below: a rank comes once per suit, so held
  // stops at 4, the last index.
  if (!card.isValid() || (ofSuit_[card.suit] & bitOf(card.rank))) return;
  ofSuit_[card.suit] |= bitOf(card.rank);
  int held = 1;
  while (heldAtLeast_[held] & bitOf(card.rank)) ++held;
  // The masks are cumulative: after three nines, rank 9 is set at 1, 2 and 3. Index 0 stays
  // unused.
  heldAtLeast_[held] |= bitOf(card.rank);
  ++count_;
}

std::optional<PokerHand> PokerEvaluator::getPokerHand() const {
  // The first match wins, so the order of these lines is the ranking. With fewer than five cards
  // each attempt fails, as each needs five.
  if (auto hand = straightFlush()) return hand;
  if (auto hand = structure(HandType::FOUR_OF_A_KIND, {4, 1})) return hand;
  if (auto hand = structure(HandType::FULL_HOUSE, {3, 2})) return hand;
  if (auto hand = flush()) return hand;
  if (auto hand = straight()) return hand;
  if (auto hand = structure(HandType::THREE_OF_A_KIND, {3, 1, 1})) return hand;
  if (auto hand = structure(HandType::TWO_PAIRS, {2, 2, 1})) return hand;
  if (auto hand = structure(HandType::ONE_PAIR, {2, 1, 1, 1})) return hand;
  return structure(HandType::HIGH_CARD, {1, 1, 1, 1, 1});
}

std::vector<Card> PokerEvaluator::getSpecialPokers() const {
  if (const auto hand = getPokerHand()) return {hand->cards.begin(), hand->cards.begin() + cardsThatMake(hand->type)};
  // Reached with fewer than five cards; a pair among three or four gives nothing.
  if (count_ != 2 || !heldAtLeast_[2]) return {};
  const int rank = highest(heldAtLeast_[2]);
  return {bestOfRank(rank), bestOfRank(rank, 1)};
}

std::optional<PokerHand> PokerEvaluator::straightFlush() const {
  std::optional<PokerHand> best;
  for (int suit = Card::kDiamond; suit <= Card::kSpade; ++suit) {
    const auto top = topOfRun(ofSuit_[suit]);
    // On equal tops the suit found first stays.
    if (!top || (best && best->cards[0].rank >= *top)) continue;
    best = runFrom(*top, *top == Card::kAce ? HandType::ROYAL_FLUSH : HandType::STRAIGHT_FLUSH, suit);
  }
  return best;
}

std::optional<PokerHand> PokerEvaluator::flush() const {
  for (int suit = Card::kDiamond; suit <= Card::kSpade; ++suit) {
    Ranks left = ofSuit_[suit];
    // Up to nine cards, at most one suit can hold five; beyond that the lowest such suit is taken.
    if (std::popcount(left) < kHandSize) continue;
    PokerHand hand{HandType::FLUSH, {}};
    for (Card& card : hand.cards) {
      card = {highest(left), suit};
      left &= ~bitOf(card.rank);
    }
    return hand;
  }
  return std::nullopt;
}

std::optional<PokerHand> PokerEvaluator::straight() const {
  const auto top = topOfRun(heldAtLeast_[1]);
  return top ? std::optional(runFrom(*top, HandType::STRAIGHT, std::nullopt)) : std::nullopt;
}

// Each group, largest first, takes the highest rank that is held often enough and not yet used.
std::optional<PokerHand> PokerEvaluator::structure(HandType type, std::initializer_list<int> groupSizes) const {
  PokerHand hand{type, {}};
  auto next = hand.cards.begin();
  Ranks used = 0;
  for (const int size : groupSizes) {
    // As the masks are cumulative, two triples still make a full house: 9 9 9 5 5 5 gives the
    // nines, then two fives. A third pair can likewise supply the kicker.
    const Ranks fitting = heldAtLeast_[size] & ~used;
    if (!fitting) return std::nullopt;
    const int rank = highest(fitting);
    used |= bitOf(rank);
    for (int taken = 0; taken < size; ++taken) *next++ = bestOfRank(rank, taken);
  }
  return hand;
}

PokerHand PokerEvaluator::runFrom(int top, HandType type, std::optional<int> suit) const {
  PokerHand hand{type, {}};
  for (int step = 0; step < kHandSize; ++step) {
    // A run up to 5 ends on rank 1, which is turned back into the ace, so its cards read 5, 4, 3,
    // 2, ace.
    const int rank = top - step == kLowAce ? Card::kAce : top - step;
    hand.cards[step] = suit ? Card{rank, *suit} : bestOfRank(rank);
  }
  return hand;
}

// Walks down from spades and passes over `skipped` suits that hold the rank. The rank must be held
// more than `skipped` times, or suit runs below the array.
Card PokerEvaluator::bestOfRank(int rank, int skipped) const {
  int suit = Card::kSpade;
  while (!(ofSuit_[suit] & bitOf(rank)) || skipped-- > 0) --suit;
  return {rank, suit};
}

}  // namespace rules
