#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace sandbox {

struct Account;

// The odds of both slot machines; docs/sandbox.md words them for players.
namespace slots {

inline constexpr std::int64_t kStartingPot = 5'000'000;
inline constexpr int kPotGrowthPercent = 10;  // of every paid spin's total bet
inline constexpr int kBigWinTimes = 20;       // the total bet, at least, for a big win
inline constexpr std::array<int, 3> kPickValues{10, 15, 20};
inline constexpr const char* kBetSteps = "100,500,5000,100000";
// By symbol 0 to 12: how many of 117 cells show it.
inline constexpr std::array<int, 13> kSymbolWeights{30, 20, 14, 10, 8, 7, 6, 5, 4, 3, 4, 3, 3};

// The small slot: three of a symbol pay its rate times the bet, a pair on the first two reels gives the bet back.
inline constexpr std::array<int, 3> kSmallBets{500, 2000, 10000};
inline constexpr std::array<int, 10> kSmallRates{2, 2, 3, 3, 4, 5, 8, 10, 15, 25};
inline constexpr int kSmallPairRate = 1;

}  // namespace slots

// For tests: the grids that the account's next spins show, in turn, in place of chance.
void arrangeSlot(Account& account, const std::vector<int>& grid);
// The same for the small slot, as shown symbols 0 to 9.
void arrangeSmallSlot(Account& account, const std::array<int, 3>& symbols);

}  // namespace sandbox
