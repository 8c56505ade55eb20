/*
 * Covers domino ids, the chain that decides which tile fits where, and the layout that gives each
 * laid tile its position, rotation and stretch of the snake. Hand-written positions pin the steps
 * and turns, then random games check the geometry as a whole. A tile must be turned with facing()
 * before it is laid at an end, since the layout takes its halves as given.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "base/Random.h"
#include "rules/ChainLayout.h"

namespace rules {

// Stands outside the unnamed namespace, in the namespace of TileSpot, so that GoogleTest finds it
// by argument-dependent lookup.
void PrintTo(const TileSpot& spot, std::ostream* out) {
  *out << spot.x << "," << spot.y << " at " << spot.rotation << " in " << static_cast<int>(spot.stretch);
}

namespace {

using enum ChainEnd;
using enum Stretch;

TEST(Domino, ReadsIdsInEitherOrderAndRefusesWhatIsNoTile) {
  // Each digit must be 0 to 6, so 7 and 70 are refused along with -1 and 127. 25 and 52 are both
  // read, each keeping its own order of halves.
  EXPECT_EQ(dominoesOf(std::vector{0, 52, -1, 25, 7, 70, 66, 127}),
            (std::vector<Domino>{{0, 0}, {2, 5}, {5, 2}, {6, 6}}));
  EXPECT_EQ(Domino::fromId(25)->id(), 52);

  auto hand = dominoesOf(std::vector{60, 51, 10, 42, 33});
  std::ranges::sort(hand, comesFirstInHand);
  EXPECT_EQ(idsOf(hand), (std::vector{10, 33, 42, 51, 60}));
}

TEST(DominoChain, TurnsEachTileToTheEndItJoins) {
  DominoChain chain;
  // An empty chain has no left end to join.
  EXPECT_FALSE(chain.fits({3, 5}, left));
  // The centre keeps 3 left and 5 right. 51 already has its 5 inward on the right, while 36 is
  // turned to 6, 3 so that its 3 meets the centre; the open ends are then 6 and 1.
  for (const auto& [id, end] : {std::pair{53, center}, {51, right}, {36, left}}) {
    chain.append(chain.facing(*Domino::fromId(id), end), end);
  }
  EXPECT_EQ(chain.center(), Domino(3, 5));
  EXPECT_EQ(chain.arm(right), std::vector{Domino(5, 1)});
  EXPECT_EQ(chain.arm(left), std::vector{Domino(6, 3)});
  EXPECT_TRUE(chain.fits({2, 6}, left));
  EXPECT_FALSE(chain.fits({2, 6}, right));
  EXPECT_FALSE(chain.fits({2, 6}, center));
  EXPECT_FALSE(chain.fits({3, 5}));
}

TEST(ChainLayout, DoublesStandAcrossTheRowAndShortenTheSteps) {
  struct Step {
    Domino tile;
    ChainEnd end;
    TileSpot spot;
  };
  // Two lying tiles are 74 apart, but a double next to a lying tile only 56. The rotation tells
  // where the lower half is: 4, 5 lies at -90 with its 4 on the left, and 4, 2 at 90 with its 4
  // there.
  const std::vector<Step> games[] = {
      {{{3, 4}, center, {0, 0, -90}}, {{4, 5}, right, {74, 0, -90}}, {{1, 3}, left, {-74, 0, -90}}},
      {{{3, 4}, center, {0, 0, -90}}, {{4, 4}, right, {56, 0, 0}}, {{4, 2}, right, {112, 0, 90, firstRow}}},
      {{{4, 4}, center, {0, 0, 0}},
       {{4, 1}, right, {56, 0, 90}},
       {{1, 1}, right, {112, 0, 0, firstRow}},
       {{1, 5}, right, {168, 0, -90, firstRow}}},
      {{{0, 2}, center, {0, 0, -90}},
       {{2, 3}, right, {74, 0, -90}},
       {{3, 4}, right, {148, 0, -90, firstRow}},
       {{4, 5}, right, {222, 0, -90, firstRow}},
       {{5, 1}, right, {296, 0, 90, firstRow}},
       {{1, 1}, right, {352, 0, 0, firstRow}},
       {{1, 0}, right, {352, -74, 180, firstTurn}},
       {{0, 0}, right, {334, -130, 90, afterFirstTurn}}},
  };
  for (const auto& game : games) {
    ChainLayout layout;
    for (const Step& step : game) EXPECT_EQ(layout.lay(step.tile, step.end), step.spot);
  }
}

TEST(ChainLayout, AnArmSnakesThroughThreeRowsAndShiftsTheChainOnce) {
  std::vector<TileSpot> snake{{74, 0, -90}};
  for (const int x : {148, 222, 296, 370}) snake.push_back({x, 0, -90, firstRow});
  snake.insert(snake.end(),
               {{388, -56, 0, firstTurn}, {370, -112, 90, afterFirstTurn}, {296, -112, 90, afterFirstTurn}});
  for (int x = 222; x >= -370; x -= 74) snake.push_back({x, -112, 90, secondRow});
  snake.insert(snake.end(),
               {{-388, -168, 0, secondTurn}, {-370, -224, -90, afterSecondTurn}, {-296, -224, -90, thirdRow}});

  // The left arm is the right one turned about the centre, so both coordinates change sign. The
  // rotation stays, because the left arm joins with the 2 where the right one joins with the 1.
  for (const auto& [end, sign] : {std::pair{right, 1}, {left, -1}}) {
    ChainLayout layout;
    layout.lay({1, 2}, center);
    for (const TileSpot& spot : snake) {
      EXPECT_EQ(layout.lay({1, 2}, end), (TileSpot{sign * spot.x, sign * spot.y, spot.rotation, spot.stretch}));
      // Relies on the order of the Stretch values: the shift appears when an arm reaches its
      // second turn and stays the same after that.
      EXPECT_EQ(layout.shift(), spot.stretch >= secondTurn ? sign * 70 : 0);
    }
  }
}

struct Laid {
  Domino tile;
  ChainEnd end;
  TileSpot spot;

  double halfWidth() const { return (spot.stands() ? 30 : 60) * ChainLayout::TABLE_SCALE; }
  double halfHeight() const { return (spot.stands() ? 60 : 30) * ChainLayout::TABLE_SCALE; }
  // The comparisons are strict, so tiles that only touch don't overlap. A tile does overlap
  // itself.
  bool overlaps(const Laid& other) const {
    return std::abs(spot.x - other.spot.x) < halfWidth() + other.halfWidth() &&
           std::abs(spot.y - other.spot.y) < halfHeight() + other.halfHeight();
  }
  // From the middle of one of its halves to the other tile's centre.
  double reach(int half, const Laid& other) const {
    // At rotation 0 the lower half is 16 up the y axis from the tile's middle; at -90 it is 16 to
    // the left.
    const double away = half == tile.low() ? 16 : -16, angle = spot.rotation * M_PI / 180;
    return std::hypot(spot.x + away * std::sin(angle) - other.spot.x, spot.y + away * std::cos(angle) - other.spot.y);
  }
};

// Lays tiles at random until none fits.
std::vector<Laid> playOut(ChainLayout& layout, base::Random& random, double leftShare) {
  auto pile = fullDominoSet();
  random.shuffle(pile);
  std::vector<Laid> laid;
  while (layout.chain().fitsAny(pile)) {
    ChainEnd end = layout.chain().empty() ? center : random.chance(leftShare) ? left : right;
    const auto fitting = [&] {
      return std::ranges::find_if(pile, [&](Domino tile) { return layout.chain().fits(tile, end); });
    };
    // The loop condition promises a fitting tile at some end, so if the drawn end has none, the
    // other must.
    if (fitting() == pile.end()) end = end == left ? right : left;
    // The tile is copied out before the erase, which searches again and finds the same entry
    // because the chain hasn't changed yet.
    const Domino tile = layout.chain().facing(*fitting(), end);
    pile.erase(fitting());
    laid.push_back({tile, end, layout.lay(tile, end)});
  }
  return laid;
}

TEST(ChainLayout, WholeSetsStayOnTheTableWithMatchingHalvesTogetherAndNoOverlap) {
  base::Random random(7);
  for (int wholeSets = 0; wholeSets < 1500;) {
    ChainLayout layout;
    // The share of left moves runs through 0, 0.25, 0.5, 0.75 and 1, so lopsided chains with one
    // long arm are tried as well.
    const auto laid = playOut(layout, random, wholeSets % 5 / 4.0);
    // Only games that reach the longest chain count towards 1500, but the shorter ones are checked
    // too.
    wholeSets += laid.size() == DominoChain::kLongest;
    // Indexed by ChainEnd, with the centre first. The centre tile has no neighbour, and it is the
    // first neighbour of both arms.
    const Laid* outermost[] = {nullptr, &laid[0], &laid[0]};
    for (const Laid& tile : laid) {
      ASSERT_LE(std::abs(tile.spot.x) + tile.halfWidth(), 440);
      // The final shift applies to the whole chain, so it is added here rather than stored in the
      // spots.
      ASSERT_LE(std::abs(tile.spot.y + layout.shift()) + tile.halfHeight(), 235);
      // The one overlap allowed is the tile with itself.
      ASSERT_EQ(std::ranges::count_if(laid, [&](const Laid& other) { return tile.overlaps(other); }), 1);
      // Takes the former outermost tile of this arm as the neighbour and puts the current one in
      // its place; this needs laid to be in playing order.
      const Laid* neighbour = std::exchange(outermost[static_cast<int>(tile.end)], &tile);
      if (!neighbour) continue;
      // On the right the first half points inward, on the left the second, so a left tile is
      // turned before the halves are compared.
      const Domino inward = tile.end == right ? tile.tile : tile.tile.turned();
      ASSERT_LE(tile.reach(inward.first, *neighbour), tile.reach(inward.second, *neighbour));
    }
  }
}

}  // namespace
}  // namespace rules
