/*
 * Checks how a slot grid is read: the run at the start of a line, the lines that win, where their
 * labels stand, and what the runs pay. evaluateLine reduces five symbols to one symbol and a
 * length, isWinningRun decides whether that pays, and winningLines does this for the lines bet on
 * a whole grid. Cells are numbered from 1, row by row, so cell n is grid[n - 1]. The paytable
 * tests follow the same symbols and run lengths.
 */
#include "rules/SlotLines.h"

#include <gtest/gtest.h>

#include "rules/SlotPaytable.h"

namespace rules {
namespace {

constexpr int W = kSlotWild, F = kSlotFreeSpins, S = kSlotScatter;

TEST(SlotLines, AWildCountsAsTheFirstOtherSymbolWhereverItStands) {
  // A run starts at the left and ends at the first symbol that does not fit. W W 3 4 W counts as
  // three 3s and stops at the 4, so the last wild adds nothing. Symbol 0 wins from two on, 3 and 5
  // from three on, and five wilds have no symbol to stand for and do not win.
  const struct {
    std::array<int, 5> ids;
    LineRun run;
    bool wins;
  } cases[] = {
      {{W, 3, W, W, 3}, {3, 5}, true},  {{W, W, 3, 4, W}, {3, 3}, true},  {{3, W, 4, W, 4}, {3, 2}, false},
      {{W, S, 3, 3, 3}, {S, 2}, false}, {{W, W, W, W, W}, {W, 5}, false}, {{0, W, 5, 6, 7}, {0, 2}, true},
      {{W, 0, 5, 6, 7}, {0, 2}, true},  {{0, 5, 5, 5, 5}, {0, 1}, false}, {{W, W, W, 0, 7}, {0, 4}, true},
      {{5, 5, W, 9, 9}, {5, 3}, true},  {{F, F, F, F, F}, {F, 5}, false}, {{W, F, F, 2, 2}, {F, 3}, false},
      {{9, 9, 1, 9, 9}, {9, 2}, false},
  };
  for (const auto& [ids, run, wins] : cases) {
    EXPECT_EQ(evaluateLine(ids), run) << ids[0] << ids[1] << ids[2] << ids[3] << ids[4];
    EXPECT_EQ(isWinningRun(run), wins) << ids[0] << ids[1] << ids[2] << ids[3] << ids[4];
  }
}

// A grid that wins nothing on any line: every column holds three different symbols.
std::vector<int> quietGrid() { return {1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 2, 3, 4, 5, 6}; }

TEST(SlotLines, OnlyTheLinesBetAreReadAndEachFollowsItsCells) {
  auto grid = quietGrid();
  EXPECT_TRUE(winningLines(grid, 9).empty());
  // Line 7 runs bottom, bottom, middle, top, top: cells 11 12 8 4 5.
  for (int cell : {11, 12, 8}) grid[cell - 1] = 7;
  EXPECT_EQ(winningLines(grid, 9), (std::vector<LineWin>{{7, {7, 3}}}));
  EXPECT_TRUE(winningLines(grid, 6).empty());
  // A middle row of wilds but for the last cell wins line 1 with whatever stands there.
  for (int cell : {6, 7, 8, 9}) grid[cell - 1] = W;
  grid[9] = 2;
  const auto wins = winningLines(grid, 9);
  ASSERT_FALSE(wins.empty());
  // Four wilds and a 2 make five 2s. Only the first win is compared, because the wilds can also
  // complete other lines that cross the middle row.
  EXPECT_EQ(wins.front(), (LineWin{1, {2, 5}}));
}

TEST(SlotLines, LabelsStandWhereTheirLinesStartAndEnd) {
  for (const SlotLine& line : slotLines()) {
    const auto rowOf = [](int cell) { return (cell - 1) / kSlotReels; };
    // Places 1 to 9 from the top run in three bands of three: the top, middle and bottom rows.
    EXPECT_EQ((line.leftPlace - 1) / 3, rowOf(line.cells.front())) << line.number;
    EXPECT_EQ((line.rightPlace - 1) / 3, rowOf(line.cells.back())) << line.number;
    // A line takes one cell from each reel, left to right; cell 8, for example, is (8 - 1) % 5 =
    // 2, the third reel.
    for (int reel = 0; reel < kSlotReels; ++reel) EXPECT_EQ((line.cells[reel] - 1) % kSlotReels, reel);
  }
}

TEST(SlotLines, AGridIsFifteenSymbols) {
  EXPECT_TRUE(isSlotGrid(quietGrid()));
  auto grid = quietGrid();
  grid.back() = 13;
  EXPECT_FALSE(isSlotGrid(grid));
  grid.back() = -1;
  EXPECT_FALSE(isSlotGrid(grid));
  grid.pop_back();
  EXPECT_FALSE(isSlotGrid(grid));
  // A grid one cell short gives no wins instead of being read beyond its end.
  EXPECT_TRUE(winningLines(grid, 9).empty());
}

TEST(SlotPaytable, PaysWhatTheHelpPageShows) {
  EXPECT_EQ(slotLinePayout(9, 5), 1750);
  EXPECT_EQ(slotLinePayout(9, 3), 100);
  EXPECT_EQ(slotLinePayout(1, 4), 20);
  // Symbol 0 is paid from two in a row, which is why it has four payouts below (runs of 2 to 5)
  // where symbol 5 has three.
  EXPECT_EQ(slotLinePayout(0, 2), 1);
  EXPECT_EQ(slotLinePayout(1, 2), 0);
  EXPECT_EQ(slotLinePayout(W, 5), 0);
  EXPECT_EQ(slotPayouts(0).size(), 4u);
  EXPECT_EQ(slotPayouts(5).size(), 3u);
  EXPECT_TRUE(slotPayouts(S).empty());
}

TEST(SlotPaytable, TheJackpotNeedsThreeScattersAndALineBetAboveFiftyThousand) {
  // The line bet must be above 50,000, so exactly that amount gives nothing even with three
  // scatters.
  EXPECT_EQ(jackpotPercent(3, 50'000), 0);
  EXPECT_EQ(jackpotPercent(2, 50'001), 0);
  EXPECT_EQ(jackpotPercent(3, 50'001), 5);
  EXPECT_EQ(jackpotPercent(9, 50'001), 10);
  EXPECT_EQ(jackpotPercent(12, 50'001), 25);
  EXPECT_EQ(jackpotPercent(15, 50'001), 50);
}

}  // namespace
}  // namespace rules
