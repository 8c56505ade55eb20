#pragma once

#include <optional>
#include <span>
#include <vector>

namespace sandbox {

// The cards of one round of King: the deck, who holds what, the piles, whose turn it is and what it allows. Money and
// time are the table's.
class KingRound {
 public:
  static constexpr int kHandSize = 5, kMostHeld = 6, kMostDiscarded = 4;

  struct Hand {
    int uid = 0;
    std::vector<int> cards;
    std::vector<int> pile;  // the last discard, until the dealer discards again
    bool hasDiscarded = false;
  };
  // A turn starts with a choice (PK, draw or call); after a draw the player must discard.
  enum class Step { choice, discard };
  enum class Refusal { none, notHeld, mixedRanks, wrongRank };

  // The players are in turn order, the dealer first; the deck is dealt a card at a time round the table.
  KingRound(std::span<const int> uids, std::vector<int> deck);

  const std::vector<Hand>& hands() const { return hands_; }
  const Hand* handOf(int uid) const;
  const Hand& onTurn() const { return hands_[turn_]; }
  int dealer() const { return dealer_; }
  Step step() const { return step_; }
  int deckLeft() const { return static_cast<int>(deck_.size()); }
  const std::vector<int>& lastDiscard() const { return lastDiscard_; }
  int lastDiscarder() const { return lastDiscarder_; }

  // A player may call on a choice turn holding the rank of the last discard, which another player made.
  bool mayCall() const;
  // A player may ask for a PK on a choice turn once they have discarded in this round.
  bool mayPk() const;
  // Why these cards may not be discarded, or called with.
  Refusal check(std::span<const int> cards, bool call) const;
  // The deck must not be empty and the step a choice; the card is in the hand, the step a discard.
  int draw();
  // The cards must pass check(). A discard or a call hands the turn on.
  void discard(std::span<const int> cards);
  // The player's cards leave the round with them.
  void forfeit(int uid);

 private:
  Hand& hand() { return hands_[turn_]; }

  std::vector<Hand> hands_;
  std::vector<int> deck_;  // drawn from the back
  std::size_t turn_ = 0;
  int dealer_ = 0;
  Step step_ = Step::choice;
  std::vector<int> lastDiscard_;
  int lastDiscarder_ = 0;
};

}  // namespace sandbox
