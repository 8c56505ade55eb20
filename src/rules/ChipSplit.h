#pragma once

#include <cstdint>
#include <span>
#include <vector>

// How an amount is shown as chips. Chip values are multiples of the table's `unit`: its small blind or ante.
namespace rules {

struct ChipPart {
  int num = 0;
  std::int64_t money = 0;  // of one chip
  int tier = 0;            // the place of its value among the multiples; 0 for the odd chip

  bool operator==(const ChipPart&) const = default;
};

// Largest chips first, at most ten of a value, then one odd chip for what is left. `multiples` rise. With a unit that
// is not above 0 the whole amount is the odd chip.
std::vector<ChipPart> splitMpney(std::int64_t amount, std::int64_t unit, std::span<const int> multiples);
// The same over 1, 10, ... 100,000 units.
std::vector<ChipPart> splitMpney1(std::int64_t amount, std::int64_t unit);

// The tier of every chip to draw, bottom first.
std::vector<int> chipsOf(std::span<const ChipPart> parts, int mostOfAValue);
// The pile of a bet or a pot: at most four of a value and six in all.
std::vector<int> pileOf(std::int64_t amount, std::int64_t unit);
// How many gold coins, none to five, show an amount at a gold table.
int goldCoinsOf(std::int64_t amount, std::int64_t unit);

}  // namespace rules
