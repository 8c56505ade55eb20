#include "rules/KingHand.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "rules/Card.h"

namespace rules {
namespace {

constexpr int kJ = 11, kQ = 12, kK = 13, kA = 14;

std::vector<int> hearts(std::initializer_list<int> ranks) {
  std::vector<int> cards;
  for (const int rank : ranks) cards.push_back(Card{rank, Card::kHeart}.byte());
  return cards;
}

TEST(KingHand, PointsCountAnAceOneAndFacesTen) {
  const struct {
    std::vector<int> cards;
    int points;
  } cases[] = {
      {{}, 0},
      {hearts({kA, kK, kQ, kJ, 10}), 41},
      {hearts({2, 3, 4, 5, 6}), 20},
      {hearts({kK, kK, kK, kK, kQ, kQ}), 60},
      {{0x0E, 0x1E, 0x2E, 0x3E}, 4},  // the four aces
      {{0x00, 0x4F, 0x0F, 0x05}, 5},  // only the five is a card
  };
  for (const auto& [cards, points] : cases) EXPECT_EQ(kingPoints(cards), points) << ::testing::PrintToString(cards);
}

TEST(KingHand, TheSuggestionIsTheRankThatWeighsMost) {
  const struct {
    std::vector<int> cards, suggested;
  } cases[] = {
      {hearts({kK, kQ}), hearts({kK})},
      {{0x07, 0x2D, 0x37}, {0x07, 0x37}},              // two sevens (14) outweigh a king (13)
      {{0x05, 0x15, 0x2D, 0x35}, {0x05, 0x15, 0x35}},  // three fives (15) outweigh a king
      {{0x0E, 0x1E, 0x05, 0x2E, 0x3E}, {0x05}},        // four aces weigh only 4
      {{0x3E, 0x02, 0x0E, 0x1E}, {0x3E, 0x0E, 0x1E}},  // aces group by their byte, kept in input order
      {hearts({4}), hearts({4})},
      {{0x00, 0x03, 0x4F}, {0x03}},  // what is no card is never suggested
  };
  for (const auto& [cards, suggested] : cases)
    EXPECT_EQ(kingSuggestedDiscard(cards), suggested) << ::testing::PrintToString(cards);
}

TEST(KingHand, OfRanksThatWeighTheSameTheOneSheddingMorePointsWins) {
  // A queen and two sixes weigh 12 each, but the sixes shed 12 points and the queen 10.
  EXPECT_EQ(kingSuggestedDiscard(std::vector{0x0C, 0x06, 0x16}), (std::vector{0x06, 0x16}));
  // Two fours (8) and an eight (8) shed the same points: the higher rank goes.
  EXPECT_EQ(kingSuggestedDiscard(std::vector{0x04, 0x08, 0x14}), (std::vector{0x08}));
}

TEST(KingHand, AnEmptyHandHasNoSuggestion) {
  EXPECT_EQ(kingSuggestedDiscard({}), std::nullopt);
  EXPECT_EQ(kingSuggestedDiscard(std::vector{0x00, 0x01}), std::nullopt);
}

TEST(KingHand, FiveDealtCardsMayMakeASpecialHand) {
  using enum KingSpecial;
  const struct {
    std::vector<int> cards;
    KingSpecial special;
  } cases[] = {
      {{0x02, 0x07, 0x09, 0x0B, 0x0D}, flush},       {{0x0E, 0x12, 0x23, 0x34, 0x05}, straight},  // ace low
      {{0x0A, 0x1B, 0x2C, 0x3D, 0x0E}, straight},                                                 // ace high
      {{0x0D, 0x1E, 0x22, 0x33, 0x04}, plain},  // no turning the corner
      {{0x05, 0x15, 0x25, 0x39, 0x09}, fullHouse},   {{0x0B, 0x1C, 0x2D, 0x3B, 0x0C}, fiveFaces},
      {{0x0B, 0x1B, 0x2B, 0x3B, 0x0C}, fourOfAKind}, {{0x23, 0x24, 0x25, 0x26, 0x27}, straightFlush},
      {{0x05, 0x15, 0x25, 0x39, 0x0A}, plain},                                           // three of a kind alone
      {{0x05, 0x15, 0x29, 0x39, 0x0A}, plain},       {{0x02, 0x07, 0x09, 0x0B}, plain},  // four cards
      {{0x02, 0x07, 0x09, 0x0B, 0x0D, 0x03}, plain}, {{0x02, 0x07, 0x09, 0x0B, 0x00}, plain},
  };
  for (const auto& [cards, special] : cases) EXPECT_EQ(kingSpecial(cards), special) << ::testing::PrintToString(cards);
}

TEST(KingHand, TheHandLiesAceLowThenBySuit) {
  std::vector<int> cards{0x3D, 0x0E, 0x22, 0x02, 0x3E, 0x12, 0x0A};
  std::ranges::sort(cards, kingHandOrder);
  EXPECT_EQ(cards, (std::vector{0x0E, 0x3E, 0x02, 0x12, 0x22, 0x0A, 0x3D}));
}

}  // namespace
}  // namespace rules
