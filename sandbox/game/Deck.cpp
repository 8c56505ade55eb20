#include "sandbox/game/Deck.h"

#include "rules/Card.h"

namespace sandbox {

std::vector<int> fullDeck() {
  std::vector<int> deck;
  for (int suit = rules::Card::kDiamond; suit <= rules::Card::kSpade; ++suit) {
    for (int rank = rules::Card::kTwo; rank <= rules::Card::kAce; ++rank)
      deck.push_back(rules::Card{rank, suit}.byte());
  }
  return deck;
}

}  // namespace sandbox
