/*
 * Checks how a game over becomes result tiles: outcomes are ranked by total, then placed at the
 * view of their seat as seen from the own one, and ownRank looks the own uid up among the tiles,
 * giving 0 when it is not there.
 */
#include "games/dummy/Results.h"

#include <gtest/gtest.h>

namespace dummy {
namespace {

using protocol::dummy::GameOver;
using protocol::dummy::Outcome;

constexpr int kOwn = 7;

TEST(DummyResults, TilesStandAtTheirViewSeatsAndRankByTotal) {
  const GameOver over{.users = {{.uid = 5, .seatId = 0, .totalScores = 40},
                                {.uid = kOwn, .seatId = 1, .totalScores = 160},
                                {.uid = 9, .seatId = 3, .totalScores = -125}},
                      .nextGameTime = 8};
  const ResultTiles tiles = resultTiles(over, 1);
  // With the own seat 1, seats 0, 1, 3 stand at views 1, 2, 0; view 3 (seat 2) has no player.
  ASSERT_TRUE(tiles[2] && tiles[1] && tiles[0]);
  EXPECT_EQ(tiles[2]->outcome.uid, kOwn);
  EXPECT_EQ(tiles[2]->rank, 1);
  EXPECT_EQ(tiles[1]->rank, 2);
  EXPECT_EQ(tiles[0]->rank, 3);
  EXPECT_FALSE(tiles[3]);
  EXPECT_EQ(ownRank(tiles, kOwn), 1);
  EXPECT_EQ(ownRank(tiles, 99), 0);
}

TEST(DummyResults, EqualTotalsKeepTheServersOrderAndAWatcherSeesSeatsAsNumbered) {
  const GameOver over{.users = {{.uid = 5, .seatId = 2, .totalScores = 10},
                                {.uid = 6, .seatId = 0, .totalScores = 10},
                                {.uid = 8, .seatId = 9, .totalScores = 90}}};
  const ResultTiles tiles = resultTiles(over, protocol::kNoSeat);
  // Ranks are given before seats are checked: the 90 points at seat 9 take rank 1 without a tile,
  // so the two tens get 2 and 3 in the order they were listed.
  EXPECT_EQ(tiles[2]->rank, 2);
  EXPECT_EQ(tiles[0]->rank, 3);
  EXPECT_FALSE(tiles[1] || tiles[3]) << "a seat that is no seat gets no tile";
}

}  // namespace
}  // namespace dummy
