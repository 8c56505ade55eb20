#pragma once

#include "rules/DominoChain.h"

namespace sandbox {

// The tiles of one game of Gaple: who holds what, whose turn it is and who has won. Money and time are the table's.
class GapleRound {
 public:
  static constexpr int kHandSize = 7;

  struct Hand {
    int uid = 0;
    std::vector<rules::Domino> tiles;
  };
  struct Move {
    rules::Domino tile;
    rules::ChainEnd end;
  };

  // The players are in turn order, the dealer first; each takes the next seven tiles of the deck.
  GapleRound(std::span<const int> uids, std::span<const rules::Domino> deck);

  const rules::DominoChain& chain() const { return chain_; }
  const std::vector<Hand>& hands() const { return hands_; }
  const Hand* handOf(int uid) const;
  const Hand& onTurn() const { return hands_[turn_]; }
  int lastToPlay() const { return lastToPlay_; }

  bool holds(rules::Domino tile) const;
  // The heaviest tile that fits, at the left end if it fits both; none when the player must pass.
  std::optional<Move> plainMove() const;
  // Both hand the turn on. The move must be legal.
  void play(Move move);
  void pass();
  // The player's tiles leave the game with them. The last player cannot.
  void forfeit(int uid);

  bool isBlocked() const;
  bool isOver() const;
  int winner() const;
  int rate() const { return rate_; }

 private:
  bool someoneWentOut() const;

  std::vector<Hand> hands_;
  rules::DominoChain chain_;
  std::size_t turn_ = 0;
  int lastToPlay_ = 0;
  int rate_ = 1;
};

}  // namespace sandbox
