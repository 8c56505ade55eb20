#pragma once

#include <array>
#include <initializer_list>
#include <optional>
#include <vector>

#include "rules/Card.h"

namespace rules {

enum class HandType {
  HIGH_CARD = 9,
  ONE_PAIR,
  TWO_PAIRS,
  THREE_OF_A_KIND,
  STRAIGHT,
  FLUSH,
  FULL_HOUSE,
  FOUR_OF_A_KIND,
  STRAIGHT_FLUSH,
  ROYAL_FLUSH,
};

struct PokerHand {
  HandType type;
  std::array<Card, 5> cards;  // larger groups first, then higher ranks

  bool operator==(const PokerHand&) const = default;
};

// Names the best hold'em hand among the cards that it is given, for display: the server decides who wins.
class PokerEvaluator {
 public:
  // Any number of cards may be added; one that is held already, or is no card, changes nothing.
  void addCard(Card card);
  void reset() { *this = {}; }

  // Nothing with fewer than five cards.
  std::optional<PokerHand> getPokerHand() const;
  // The cards that make the hand's type, without kickers; none below one pair. A pocket pair alone counts.
  std::vector<Card> getSpecialPokers() const;

 private:
  using Ranks = unsigned;  // bit r stands for rank r

  std::optional<PokerHand> straightFlush() const;
  std::optional<PokerHand> flush() const;
  std::optional<PokerHand> straight() const;
  std::optional<PokerHand> structure(HandType type, std::initializer_list<int> groupSizes) const;
  PokerHand runFrom(int top, HandType type, std::optional<int> suit) const;
  Card bestOfRank(int rank, int skipped = 0) const;

  std::array<Ranks, Card::kSpade + 1> ofSuit_{};
  std::array<Ranks, 5> heldAtLeast_{};  // by count: the ranks held that often
  int count_ = 0;
};

}  // namespace rules
