#pragma once

#include <span>
#include <vector>

// The own hand at a QiuQiu table: four tiles split into two pairs, each worth its pips modulo ten. Tiles are the ids of
// the wire, one half in each decimal digit; which digit is which never matters here.
namespace rules {

inline constexpr int kBestPair = 9;

// 0 to 9.
int pairValue(int tile, int other);

// The ways to lay out a hand of three or four tiles, in the order a tap cycles through them; none for another count.
// Three tiles: each choice of the tile that waits for the fourth. Four: each split into two pairs, the better pair
// first (on a tie the pair without the first tile).
std::vector<std::vector<int>> arrangementsOf(std::span<const int> hand);

// Whether two layouts show the player the same: the same first pair, or two pairs of one value on both sides.
bool showsTheSame(std::span<const int> layout, std::span<const int> other);

}  // namespace rules
