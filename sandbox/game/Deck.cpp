/*
 * Builds a sorted deck and moves cards from the front of one vector to another.
 */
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

void draw(std::vector<int>& from, std::vector<int>& to, std::size_t upTo) {
  // `upTo` is a final size: with 2 cards in `to`, 5 draws 3.
  for (; to.size() < upTo && !from.empty(); from.erase(from.begin())) to.push_back(from.front());
}

}  // namespace sandbox
