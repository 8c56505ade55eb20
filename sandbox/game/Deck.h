#pragma once

#include <vector>

namespace sandbox {

// The 52 cards of a deck as their bytes, by suit and then by rank.
std::vector<int> fullDeck();

}  // namespace sandbox
