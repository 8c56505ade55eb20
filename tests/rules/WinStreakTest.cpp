/*
 * Feeds net results into the streak counter and checks how it climbs, drops and is removed.
 */
#include "rules/WinStreak.h"

#include <gtest/gtest.h>

namespace rules {
namespace {

TEST(WinStreak, WinsClimbToFourALossFromFourLeavesTwoAndEvenResultsWearItDown) {
  WinStreaks streaks;
  std::vector<int> seen;
  // Four is the ceiling, so the fifth win changes nothing. The first loss takes 4 to 2 and the
  // next takes 2 to 0; an even result takes off one and stops at 0.
  for (const long long net : {100, 100, 100, 100, 100, -50, -50, 100, 100, 0, 0, 0}) {
    streaks.record(7, net);
    seen.push_back(streaks.of(7));
  }
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 4, 2, 0, 1, 2, 1, 0, 0}));
}

TEST(WinStreak, OnlyAWinStartsAStreakAndForgettingEndsIt) {
  WinStreaks streaks;
  streaks.record(7, -10);
  streaks.record(8, 0);
  EXPECT_FALSE(streaks.has(7));
  EXPECT_FALSE(streaks.has(8));
  streaks.record(7, 10);
  streaks.record(7, 10);
  streaks.clear();
  // clear() resets the count but keeps the player known; only forget() removes the entry.
  EXPECT_TRUE(streaks.has(7));
  EXPECT_EQ(streaks.of(7), 0);
  streaks.forget(7);
  EXPECT_FALSE(streaks.has(7));
}

}  // namespace
}  // namespace rules
