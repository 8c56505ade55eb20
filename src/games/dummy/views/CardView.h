#pragma once

#include "games/dummy/CardMarks.h"
#include "games/dummy/Types.h"

namespace dummy {

// A card face up, with the marks it carries wherever it lies: the +50 of the game's first card or the badge of the
// two of clubs and the queen of spades, and the flag of the view whose player laid it on another's meld.
PokerCard& addCard(Node& layer, const engine::Placement& placement, int card, const CardMarks& marks);

}  // namespace dummy
