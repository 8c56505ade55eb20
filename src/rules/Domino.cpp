/*
 * Converts between wire-style ids and tiles, and offers set, total and ordering helpers on top.
 */
#include "rules/Domino.h"

#include <utility>

namespace rules {

std::optional<Domino> Domino::fromId(int id) {
  // Both 65 and 56 name the same tile with its halves swapped; id() gives 65 for either.
  const Domino tile{id % 10, id / 10};
  // The sign needs its own test: -5 would give halves -5 and 0, whose higher half passes.
  if (id < 0 || tile.high() > kMostPips) return std::nullopt;
  return tile;
}

std::vector<Domino> dominoesOf(std::span<const int> ids) {
  std::vector<Domino> tiles;
  for (const int id : ids) {
    if (const auto tile = Domino::fromId(id)) tiles.push_back(*tile);
  }
  return tiles;
}

std::vector<int> idsOf(std::span<const Domino> tiles) {
  std::vector<int> ids;
  for (const Domino tile : tiles) ids.push_back(tile.id());
  return ids;
}

std::vector<Domino> fullDominoSet() {
  std::vector<Domino> tiles;
  for (int high = 0; high <= Domino::kMostPips; ++high) {
    // Keeping low at or below high yields each tile once, 28 in all.
    for (int low = 0; low <= high; ++low) tiles.push_back({low, high});
  }
  return tiles;
}

int pipTotal(std::span<const Domino> tiles) {
  int total = 0;
  for (const Domino tile : tiles) total += tile.pips();
  return total;
}

bool comesFirstInHand(Domino a, Domino b) { return std::pair(a.pips(), a.second) < std::pair(b.pips(), b.second); }

}  // namespace rules
