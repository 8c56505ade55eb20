/*
 * Judges three-card heaps written as text and checks their type, points and odds, then which heap
 * wins against the banker. judged() turns the text into card bytes for judgeHundred, and its
 * result feeds beatsBanker in the ranking test. The last test covers the lookups that take raw
 * numbers, which must also answer for values outside their range.
 */
#include "rules/HundredHand.h"

#include <gtest/gtest.h>

#include "support/cards/Cards.h"

namespace rules {
namespace {

using enum HundredType;
using support::cardBytes;

HundredHand judged(std::string_view cards) { return judgeHundred(cardBytes(cards)); }

TEST(HundredHand, TypesPointsAndOdds) {
  // Points are the last digit of the sum, with an ace as one and tens and faces as nothing: 7 + 8
  // + 4 = 19 gives 9, and Q K A gives 1. The rows also fix precedence, as three kings are sanGong
  // rather than gongzai.
  const struct {
    std::string_view cards;
    HundredType type;
    int points, odds;
  } cases[] = {
      {"3d 3c 3h", sanGong3, 9, 5},    {"Kd Kc Ks", sanGong, 0, 5},     {"Ad Ac Ah", sanGong, 3, 5},
      {"4h 5h 6h", flushStream, 5, 4}, {"Qs Ks As", flushStream, 1, 4}, {"As 2s 3s", flushStream, 6, 4},
      {"Jd Qh Kc", gongzai, 0, 3},     {"Jd Jh Qc", gongzai, 0, 3},     {"9d Tc Jh", stream, 9, 3},
      {"Ad 2h 3c", stream, 6, 3},      {"2s 9s Ks", flush, 1, 2},       {"Kd Ah 2c", points, 3, 1},
      {"Td Jc 9h", stream, 9, 3},      {"7d 8c 4h", points, 9, 1},      {"Td Jc Ah", points, 1, 1},
  };
  for (const auto& [cards, type, points, odds] : cases) {
    const HundredHand hand = judged(cards);
    EXPECT_EQ(hand.type, type) << cards;
    EXPECT_EQ(hand.points, points) << cards;
    EXPECT_EQ(hand.odds, odds) << cards;
    // The odds looked up by type alone must agree with those stored in the judged hand.
    EXPECT_EQ(hundredOdds(type), odds) << cards;
  }
}

TEST(HundredHand, AHeapThatIsNotThreeCardsCountsPointsAtEvenOdds) {
  EXPECT_EQ(judged("3d 3c").type, points);
  EXPECT_EQ(judgeHundred(std::vector{0x03, 0x13, 0x00}).type, points);  // a card the deck lacks
  EXPECT_EQ(judgeHundred({}).odds, 1);
}

TEST(HundredHand, ARegionBeatsTheBankerOnlyWithTheBetterHeap) {
  // Each heap beats the one before it. The first two are both plain points, 0 and then 9; from
  // there on the type decides, so a flush of 1 point beats those 9 points.
  const std::string_view rising[] = {"2d 3c 5h", "7d 8c 4h", "2s 9s Ks", "9d Tc Jh",
                                     "Jd Qh Kc", "4h 5h 6h", "Kd Kc Ks", "3d 3c 3h"};
  for (std::size_t i = 0; i + 1 < std::size(rising); ++i) {
    EXPECT_TRUE(beatsBanker(judged(rising[i + 1]), judged(rising[i]))) << rising[i + 1] << " over " << rising[i];
    EXPECT_FALSE(beatsBanker(judged(rising[i]), judged(rising[i + 1]))) << rising[i] << " under " << rising[i + 1];
  }
  // Equal heaps go to the banker, whatever their cards.
  EXPECT_FALSE(beatsBanker(judged("5d 4c Kh"), judged("9h Kd Qs")));
  // Within one type the points decide: 2 + 5 + 9 = 16 gives 6, which loses to the banker's 4 + 3 +
  // 10 = 17, so 7. With an ace for the nine, the next line has 8 and wins.
  EXPECT_FALSE(beatsBanker(judged("2s 5s 9s"), judged("4d 3d Td")));
  EXPECT_TRUE(beatsBanker(judged("2s 5s As"), judged("4d 3d Td")));
}

TEST(HundredHand, OnlyTheWiresKnownTypesAndOddsHavePictures) {
  for (const int type : {1, 4, 6}) EXPECT_TRUE(hasTypeLabel(type)) << type;
  for (const int type : {0, 7, -1}) EXPECT_FALSE(hasTypeLabel(type)) << type;
  // Zero means no badge: even odds have none, and neither have numbers outside the known odds.
  EXPECT_EQ(oddsBadge(1), 0);
  EXPECT_EQ(oddsBadge(3), 3);
  EXPECT_EQ(oddsBadge(5), 5);
  EXPECT_EQ(oddsBadge(6), 0);
  EXPECT_EQ(oddsBadge(-2), 0);
}

}  // namespace
}  // namespace rules
