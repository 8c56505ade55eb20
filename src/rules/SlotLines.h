#pragma once

#include <array>
#include <span>
#include <vector>

// The nine paylines of the five-reel slot and the rule that decides which of them win. A grid is the 15 symbols of a
// spin, row by row from the top and each row from the left; cell c (1 to 15) lies on reel (c - 1) % 5 + 1.
namespace rules {

inline constexpr int kSlotSymbols = 13;  // 0 to 9 pay, 0 least and 9 most
inline constexpr int kSlotWild = 10, kSlotFreeSpins = 11, kSlotScatter = 12;
inline constexpr int kSlotReels = 5, kSlotRows = 3, kSlotCells = kSlotReels * kSlotRows, kSlotLines = 9;

struct SlotLine {
  int number = 0;                       // 1 to 9
  std::array<int, kSlotReels> cells{};  // from reel 1 to reel 5
  int leftPlace = 0, rightPlace = 0;    // of its number labels beside the reels, 1 to 9 from the top
};

// In line order.
const std::array<SlotLine, kSlotLines>& slotLines();

// The symbol that a line stands for and how many cells from reel 1 on hold it or a wild.
struct LineRun {
  int symbol = 0;
  int run = 0;
  bool operator==(const LineRun&) const = default;
};
LineRun evaluateLine(std::span<const int, kSlotReels> ids);
// 1 to 9 from three on, 0 from two; wilds alone, free spins and scatters never win a line.
bool isWinningRun(const LineRun& run);

struct LineWin {
  int line = 0;  // 1 to 9
  LineRun run;
  bool operator==(const LineWin&) const = default;
};
// The winning lines among the first `linesBet`, in line order. The grid must hold 15 symbols (isSlotGrid).
std::vector<LineWin> winningLines(std::span<const int> grid, int linesBet);

// Whether the values can be shown: 15 symbols of 0 to 12.
bool isSlotGrid(std::span<const int> ids);

}  // namespace rules
