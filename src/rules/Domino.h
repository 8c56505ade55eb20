#pragma once

#include <optional>
#include <span>
#include <vector>

namespace rules {

// A tile of the double-six set, as two halves in an order that its holder gives a meaning.
struct Domino {
  static constexpr int kMostPips = 6;

  // An id has one half in its units, which becomes the first, and the other in its tens. 0 is the double blank.
  static std::optional<Domino> fromId(int id);

  constexpr int low() const { return first < second ? first : second; }
  constexpr int high() const { return first < second ? second : first; }
  constexpr int id() const { return high() * 10 + low(); }
  constexpr int pips() const { return first + second; }
  constexpr bool isDouble() const { return first == second; }
  constexpr bool has(int half) const { return first == half || second == half; }
  constexpr Domino turned() const { return {second, first}; }
  constexpr bool operator==(const Domino&) const = default;

  int first = 0, second = 0;
};

// Ids that name no tile are left out.
std::vector<Domino> dominoesOf(std::span<const int> ids);
std::vector<int> idsOf(std::span<const Domino> tiles);
std::vector<Domino> fullDominoSet();
int pipTotal(std::span<const Domino> tiles);
// The order of a hand: by pips, then by the second half.
bool comesFirstInHand(Domino a, Domino b);

}  // namespace rules
