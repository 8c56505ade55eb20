#pragma once

#include <cstdint>
#include <vector>

// What the five-reel slot pays, as its help page shows it: a line pays its line bet times the figure for its symbol and
// run, and scatters anywhere in view win a share of the jackpot pot.
namespace rules {

struct Payout {
  int count = 0;  // symbols on the line
  int times = 0;  // the line bet
};

// For a paying symbol 0 to 9, the longest run first; empty for any other.
std::vector<Payout> slotPayouts(int symbol);
// 0 for a run that does not win.
int slotLinePayout(int symbol, int run);

// Scatters anywhere on the grid win part of the pot, when the line bet is above the least.
inline constexpr std::int64_t kJackpotLeastLineBet = 50'000;
struct JackpotShare {
  int scatters = 0;  // at least
  int percent = 0;   // of the pot
};
// The fewest scatters first.
const std::vector<JackpotShare>& jackpotShares();
// The percent of the pot for that many scatters at that line bet; 0 when nothing is won.
int jackpotPercent(int scatters, std::int64_t lineBet);

// Three free-spin symbols in view give a pick of free spins.
inline constexpr int kFreeSpinSymbolsNeeded = 3;

}  // namespace rules
