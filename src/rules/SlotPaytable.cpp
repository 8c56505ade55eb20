/*
 * Holds the slot's pay figures and looks them up: slotLinePayout searches the list that
 * slotPayouts builds, so the displayed table and the single lookup share one source. The jackpot
 * share depends on the scatters and the line bet instead.
 */
#include "rules/SlotPaytable.h"

#include <algorithm>
#include <array>

namespace rules {
namespace {

// By symbol: five, four and three in a row; symbol 0 also pays for two.
constexpr std::array<std::array<int, 4>, 10> kTimes{{
    {75, 10, 3, 1},
    {120, 20, 5, 0},
    {250, 40, 15, 0},
    {400, 50, 25, 0},
    {550, 70, 30, 0},
    {650, 80, 35, 0},
    {800, 100, 45, 0},
    {1000, 125, 50, 0},
    {1250, 175, 75, 0},
    {1750, 200, 100, 0},
}};

}  // namespace

std::vector<Payout> slotPayouts(int symbol) {
  std::vector<Payout> payouts;
  if (symbol < 0 || symbol >= std::ssize(kTimes)) return payouts;
  for (int count = 5; count >= 2; --count) {
    // Column 0 is five in a row, so count 3 reads column 2. A 0 means no pay and is left out:
    // symbol 1 lists three entries, symbol 0 four.
    if (const int times = kTimes[symbol][5 - count]; times > 0) payouts.push_back({count, times});
  }
  return payouts;
}

int slotLinePayout(int symbol, int run) {
  for (const Payout& payout : slotPayouts(symbol)) {
    // Symbol 3 with a run of 4 gives 50; a run below 2 matches no entry.
    if (payout.count == std::min(run, 5)) return payout.times;
  }
  return 0;
}

const std::vector<JackpotShare>& jackpotShares() {
  static const std::vector<JackpotShare> kShares{{3, 5}, {5, 10}, {10, 25}, {15, 50}};
  return kShares;
}

int jackpotPercent(int scatters, std::int64_t lineBet) {
  // A bet of exactly the least wins nothing.
  if (lineBet <= kJackpotLeastLineBet) return 0;
  int percent = 0;
  for (const JackpotShare& share : jackpotShares()) {
    // The last step reached wins, so the shares must stay in rising order: 7 scatters set 5, then
    // 10.
    if (scatters >= share.scatters) percent = share.percent;
  }
  return percent;
}

}  // namespace rules
