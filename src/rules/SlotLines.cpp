/*
 * Reads the bet lines out of a grid and reports those that win. winningLines checks the grid,
 * gathers each line's five symbols, has evaluateLine measure the run from reel 1 and keeps what
 * isWinningRun accepts. What a win pays is not decided here.
 */
#include "rules/SlotLines.h"

#include <algorithm>

namespace rules {

const std::array<SlotLine, kSlotLines>& slotLines() {
  static constexpr std::array<SlotLine, kSlotLines> kLines{{
      {1, {6, 7, 8, 9, 10}, 5, 5},
      {2, {1, 2, 3, 4, 5}, 2, 2},
      {3, {11, 12, 13, 14, 15}, 8, 8},
      {4, {1, 7, 13, 9, 5}, 1, 1},
      {5, {11, 7, 3, 9, 15}, 9, 9},
      {6, {1, 2, 8, 14, 15}, 3, 7},
      {7, {11, 12, 8, 4, 5}, 7, 3},
      {8, {6, 12, 8, 4, 10}, 4, 6},
      {9, {6, 2, 8, 14, 10}, 6, 4},
  }};
  return kLines;
}

LineRun evaluateLine(std::span<const int, kSlotReels> ids) {
  // The first symbol that is not wild names the line, so 10, 10, 3, 3, 7 is symbol 3 with a run of
  // 4. Five wilds stay symbol 10, which does not win.
  const auto first = std::ranges::find_if(ids, [](int id) { return id != kSlotWild; });
  const int symbol = first == ids.end() ? kSlotWild : *first;
  const auto end = std::ranges::find_if(ids, [symbol](int id) { return id != symbol && id != kSlotWild; });
  return {symbol, static_cast<int>(end - ids.begin())};
}

bool isWinningRun(const LineRun& run) {
  if (run.symbol == 0) return run.run >= 2;
  return run.symbol >= 1 && run.symbol <= 9 && run.run >= 3;
}

std::vector<LineWin> winningLines(std::span<const int> grid, int linesBet) {
  std::vector<LineWin> wins;
  if (!isSlotGrid(grid)) return wins;
  for (const SlotLine& line : slotLines()) {
    // Relies on the table being in line order. A bet of 0 or less gives no lines, one above 9
    // gives all nine.
    if (line.number > linesBet) break;
    std::array<int, kSlotReels> ids{};
    // Cells count from 1, the grid from 0; the isSlotGrid check above keeps this index in range.
    std::ranges::transform(line.cells, ids.begin(), [grid](int cell) { return grid[cell - 1]; });
    if (const LineRun run = evaluateLine(ids); isWinningRun(run)) wins.push_back({line.number, run});
  }
  return wins;
}

bool isSlotGrid(std::span<const int> ids) {
  return ids.size() == kSlotCells && std::ranges::all_of(ids, [](int id) { return id >= 0 && id < kSlotSymbols; });
}

}  // namespace rules
