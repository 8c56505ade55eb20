/*
 * Checks which areas of the two dice tables a roll wins, how often each is listed and what a stake
 * returns. For the Hi-Lo table a second, independent reading of the areas is compared with
 * winningBets over all 216 rolls; the other table is checked by counting faces. Repeats matter in
 * the result, so the listed cases are compared as multisets, while payout is tested apart because
 * it doesn't always follow the number of repeats.
 */
#include "rules/DiceAreas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>

namespace rules::dice {
namespace {

using Bets = std::multiset<std::pair<int, int>>;

// Drops the order of the bets but keeps duplicates, so a bet that is listed once too often still
// fails the comparison.
Bets asSet(const std::vector<Bet>& bets) {
  Bets set;
  for (const Bet& bet : bets) set.insert({bet.type, bet.param});
  return set;
}

// Counts how many of the given faces appear, not how many dice show them: 5, 5, 1 with {5} gives
// 1.
int countShowing(Roll roll, std::initializer_list<int> faces) {
  int count = 0;
  for (int face : faces) count += roll.p1 == face || roll.p2 == face || roll.p3 == face;
  return count;
}

// When an area wins, told from the words on the table rather than from the rule's own steps.
bool hiLoAreaWins(const Area& area, Roll roll) {
  const int sum = roll.sum();
  // A sum of 11 is neither small nor big. Triples are not excluded: 1, 1, 1 is small and 6, 6, 6
  // is big.
  const bool small = sum <= 10, big = sum >= 12;
  const auto shows = [&](int face) { return countShowing(roll, {face}) == 1; };
  switch (area.bet.type) {
    case 12:
      return sum == 11;
    case 13:
      return small && shows(area.bet.param == 1 ? 5 : 6);
    case 14:
      return area.bet.param == 1 ? small : big;
    case 17:
      // Two different faces of the same half are enough: 6, 5, 1 wins param 2, and 2, 2, 5 wins
      // neither.
      return area.bet.param == 1 ? countShowing(roll, {1, 2, 3}) >= 2 : countShowing(roll, {4, 5, 6}) >= 2;
    case 18:
      return area.bet.param == 1 ? small && shows(1) : big && shows(6);
    case 19:
      return area.bet.param == 1 ? small && shows(3) : big && shows(4);
    default:
      // The remaining types win when each face drawn on the area shows on some die.
      return showsAll(roll, area.facesShown());
  }
}

TEST(DiceAreas, EveryHiLoRollWinsExactlyTheAreasWhoseWordsItMeets) {
  for (int a = 1; a <= 6; ++a)
    for (int b = 1; b <= 6; ++b)
      for (int c = 1; c <= 6; ++c) {
        const Roll roll{a, b, c};
        const auto won = winningBets(Variant::HiLo, roll);
        for (const Area& area : areasOf(Variant::HiLo)) {
          // Only presence is compared here, because winningBets may list an area several times,
          // such as {17, 1} three times for 1, 2, 3.
          const bool listed = std::ranges::find(won, area.bet) != won.end();
          EXPECT_EQ(listed, hiLoAreaWins(area, roll)) << area.name << " on " << a << b << c;
        }
        // The loop above walks the known areas only, so a won bet that belongs to no area would go
        // unnoticed without this check.
        for (const Bet& bet : won) EXPECT_NE(findArea(Variant::HiLo, bet), nullptr) << bet.tag();
        const auto ones = std::ranges::count_if(won, [](Bet bet) { return bet.type == 15; });
        // Each die adds one bet on its own face, even when dice agree.
        EXPECT_EQ(ones, 3);
      }
}

TEST(DiceAreas, EveryFishPrawnCrabRollWinsItsFacesAndTheSetsOfFacesItShows) {
  for (int a = 1; a <= 6; ++a)
    for (int b = 1; b <= 6; ++b)
      for (int c = 1; c <= 6; ++c) {
        const Roll roll{a, b, c};
        const auto won = winningBets(Variant::FishPrawnCrab, roll);
        for (const Area& area : areasOf(Variant::FishPrawnCrab)) {
          const auto times = std::ranges::count(won, area.bet);
          const auto faces = area.facesShown();
          // An area of one face is listed once per die that shows it, an area of several faces at
          // most once. For 2, 2, 6 the area of face 2 counts two, and the area of 2 and 6 counts
          // one.
          const int expected =
              faces.size() == 1 ? (a == faces[0]) + (b == faces[0]) + (c == faces[0]) : showsAll(roll, faces);
          EXPECT_EQ(times, expected) << area.name << " on " << a << b << c;
        }
      }
}

TEST(DiceAreas, RollsListTheirAreasAsOftenAsTheyWin) {
  const struct {
    Variant variant;
    Roll roll;
    // For 5, 5, 1 the sum is 11, so {12, 0} wins without small or big, {15, 5} comes twice and
    // {16, 1} once. Dice outside 1 to 6 win nothing.
    Bets won;
  } cases[] = {
      {Variant::HiLo, {5, 5, 1}, {{12, 0}, {15, 5}, {15, 5}, {15, 1}, {16, 1}}},
      {Variant::HiLo, {1, 1, 1}, {{14, 1}, {18, 1}, {15, 1}, {15, 1}, {15, 1}}},
      {Variant::HiLo, {6, 6, 6}, {{14, 2}, {18, 2}, {15, 6}, {15, 6}, {15, 6}}},
      {Variant::HiLo, {4, 4, 4}, {{14, 2}, {19, 2}, {15, 4}, {15, 4}, {15, 4}}},
      {Variant::HiLo,
       {1, 2, 3},
       {{14, 1}, {19, 1}, {18, 1}, {15, 1}, {15, 2}, {15, 3}, {11, 1}, {11, 2}, {16, 12}, {17, 1}, {17, 1}, {17, 1}}},
      {Variant::HiLo, {6, 5, 1}, {{14, 2}, {18, 2}, {15, 6}, {15, 5}, {15, 1}, {11, 5}, {16, 1}, {16, 2}, {17, 2}}},
      {Variant::HiLo, {2, 2, 5}, {{14, 1}, {13, 1}, {15, 2}, {15, 2}, {15, 5}, {16, 3}}},
      {Variant::FishPrawnCrab, {2, 4, 6}, {{2, 0}, {4, 0}, {6, 0}, {20, 0}, {19, 0}, {17, 0}, {23, 0}}},
      {Variant::FishPrawnCrab, {2, 5, 6}, {{2, 0}, {5, 0}, {6, 0}, {19, 0}, {13, 0}, {15, 0}}},
      {Variant::HiLo, {0, 3, 7}, {}},
  };
  for (const auto& [variant, roll, won] : cases)
    EXPECT_EQ(asSet(winningBets(variant, roll)), won) << roll.p1 << roll.p2 << roll.p3;
}

TEST(DiceAreas, TablesHoldEveryAreaOnceWithATagOfItsOwn) {
  for (const auto& [variant, count] : {std::pair{Variant::HiLo, 32}, std::pair{Variant::FishPrawnCrab, 24}}) {
    const auto areas = areasOf(variant);
    ASSERT_EQ(areas.size(), static_cast<std::size_t>(count));
    std::set<int> tags;
    // Two areas with an equal tag would collapse into one entry and leave the set smaller than the
    // table.
    for (const Area& area : areas) tags.insert(area.bet.tag());
    EXPECT_EQ(tags.size(), areas.size());
  }
  // The params of type 16 have gaps: 8 names no area although 10 does.
  EXPECT_EQ(findArea(Variant::HiLo, {16, 8}), nullptr);
  EXPECT_EQ(findArea(Variant::HiLo, {1, 0}), nullptr);
  EXPECT_EQ(findArea(Variant::FishPrawnCrab, {15, 1}), nullptr);
  EXPECT_EQ(findArea(Variant::HiLo, {16, 10})->name, "btn_two8");
  // A pair from outside names nothing, however wild.
  for (const Bet wild : {Bet{9, INT_MAX}, Bet{INT_MIN, -1}, Bet{INT_MAX, INT_MAX}}) {
    EXPECT_EQ(findArea(Variant::HiLo, wild), nullptr);
  }
}

TEST(DiceAreas, PayoutsReturnTheStakeWithTheAreasOddsOrNothing) {
  const struct {
    Variant variant;
    Bet bet;
    Roll roll;
    // The stake is part of the amount: eleven gives 600 for 100, which is the stake and five times
    // as much on top.
    std::int64_t returned;
  } cases[] = {
      {Variant::HiLo, {14, 1}, {1, 2, 3}, 200},  // small, even money
      {Variant::HiLo, {14, 2}, {1, 2, 3}, 0},    // big lost
      {Variant::HiLo, {15, 5}, {5, 5, 1}, 300},  // a face on two dice pays twice
      {Variant::HiLo, {15, 6}, {6, 6, 6}, 400},  // and on three, three times
      {Variant::HiLo, {12, 0}, {5, 5, 1}, 600},  // eleven
      {Variant::HiLo, {13, 2}, {6, 1, 1}, 800},  // small with a six
      {Variant::HiLo, {17, 1}, {1, 2, 3}, 200},  // once, however many pairs show
      {Variant::HiLo, {16, 8}, {1, 2, 3}, 0},    // no such area
      {Variant::FishPrawnCrab, {23, 0}, {2, 4, 6}, 1200},
      {Variant::FishPrawnCrab, {19, 0}, {2, 2, 6}, 600},
  };
  for (const auto& [variant, bet, roll, returned] : cases)
    EXPECT_EQ(payout(variant, bet, 100, roll), returned) << bet.tag();
  // Small wins on this roll, but a stake of 0 still returns 0.
  EXPECT_EQ(payout(Variant::HiLo, {14, 1}, 0, {1, 2, 3}), 0);
}

}  // namespace
}  // namespace rules::dice
