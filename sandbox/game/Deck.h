#pragma once

#include <cstddef>
#include <vector>

namespace sandbox {

// The 52 cards of a deck as their bytes, by suit and then by rank.
std::vector<int> fullDeck();
// Deals from the top of `from` onto `to` until `to` holds `upTo`, or `from` has run out.
void draw(std::vector<int>& from, std::vector<int>& to, std::size_t upTo);

}  // namespace sandbox
