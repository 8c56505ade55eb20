/*
 * Checks that the points of a hand are the last digit of its summed card values, whatever the
 * suits.
 */
#include "rules/CardPoints.h"

#include <gtest/gtest.h>

#include "rules/Card.h"

namespace rules {
namespace {

int byteOf(int rank, int suit = Card::kHeart) { return Card{rank, suit}.byte(); }

TEST(CardPoints, AnAceCountsOneAndTenToKingNothing) {
  // 7 + 8 + 6 is 21, so 1 point; 14, 9, 13 count 1 + 9 + 0 and wrap to 0.
  const struct {
    std::vector<int> ranks;
    int points;
  } cases[] = {{{}, 0},           {{14, 9, 13}, 0}, {{7, 8, 6}, 1},   {{9, 9, 9}, 7},
               {{12, 12, 12}, 0}, {{14, 2, 3}, 6},  {{10, 11, 5}, 5}, {{9, 8}, 7}};
  for (const auto& [ranks, points] : cases) {
    std::vector<int> cards;
    for (const int rank : ranks) cards.push_back(byteOf(rank));
    EXPECT_EQ(cardPoints(cards), points) << ::testing::PrintToString(ranks);
  }
  EXPECT_EQ(cardPoints(std::vector{0x2E, 0x0A}), 1);  // the ace of hearts and the ten of diamonds
}

}  // namespace
}  // namespace rules
