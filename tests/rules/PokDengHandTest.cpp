/*
 * Judges hands of two or three cards and checks their type, points and payout multiple, then how
 * they rank against each other. judged() builds a hand from text, and comparePokDeng takes two
 * such hands and answers with the sign of the difference. The multiple affects only the payout, so
 * hands that pay differently can still tie.
 */
#include "rules/PokDengHand.h"

#include <gtest/gtest.h>

#include "support/cards/Cards.h"

namespace rules {
namespace {

using enum PokDengType;
using support::cardBytes;

PokDengHand judged(std::string_view cards) { return judgePokDeng(cardBytes(cards)); }

TEST(PokDengHand, TypesAndMultiples) {
  // Two cards worth 8 or 9 are named by their points, even when they also pair or share a suit;
  // those only raise the multiple. So 4s 4d is an eight paying 2, while 3d 3h, worth 6, is a pair.
  const struct {
    std::string_view cards;
    PokDengType type;
    int points, multiple;
  } cases[] = {
      {"9d Tc", nine, 9, 1},           {"4h 5h", nineFlush, 9, 2},
      {"Ac 7d", eight, 8, 1},          {"4s 4d", eight, 8, 2},
      {"2c 6c", eightFlush, 8, 2},     {"3d 3h", pair, 6, 2},
      {"2s 5s", flushTwo, 7, 2},       {"2s 5d", others, 7, 1},
      {"7c 7d 7h", threeCard, 1, 5},   {"4h 5h 6h", straightFlush, 5, 5},
      {"Qd Kh Ac", straight, 1, 3},    {"Ad 2h 3c", straight, 6, 3},
      {"Kd Ah 2c", others, 3, 1},      {"Jd Qh Kc", straight, 0, 3},
      {"Jd Jh Qc", threeYellow, 0, 3}, {"2s 9s Ks", flushThree, 1, 3},
      {"2s 9s Kd", others, 1, 1},      {"4h 5h 6h", straightFlush, 5, 5},
  };
  for (const auto& [cards, type, points, multiple] : cases) {
    const PokDengHand hand = judged(cards);
    EXPECT_EQ(hand.type, type) << cards;
    EXPECT_EQ(hand.points, points) << cards;
    EXPECT_EQ(hand.multiple, multiple) << cards;
  }
}

TEST(PokDengHand, APokBeatsEverythingThenThreeCardHandsThenPoints) {
  // The first three hands have 0, 3 and 7 points. The special three-card hands follow whatever
  // their points, and the two-card eight and nine stand above them.
  const std::string_view rising[] = {"2d 3c 5h", "Td 3c",    "7d Kc", "Jd Jh Kc", "Qd Kh Ac",
                                     "4h 5h 6h", "7c 7d 7h", "Ac 7d", "9d Tc"};
  for (std::size_t i = 0; i + 1 < std::size(rising); ++i) {
    EXPECT_LT(comparePokDeng(judged(rising[i]), judged(rising[i + 1])), 0) << rising[i] << " against " << rising[i + 1];
    EXPECT_GT(comparePokDeng(judged(rising[i + 1]), judged(rising[i])), 0);
  }
  // Equal points tie whatever pays more, and so do two poks of one value or two hands of one special type.
  EXPECT_EQ(comparePokDeng(judged("3d 4d"), judged("2c 5h")), 0);
  // The suited nine pays 2 and the other 1, yet they tie.
  EXPECT_EQ(comparePokDeng(judged("4h 5h"), judged("9d Tc")), 0);
  // Three twos make 6 points and three aces 3, but points do not separate hands of one special
  // type.
  EXPECT_EQ(comparePokDeng(judged("2c 2d 2h"), judged("Ac Ad Ah")), 0);
  EXPECT_TRUE(isPok(judged("4h 4s").type));
  // 4 + 5 + 9 = 18 also gives 8 points, but a pok needs exactly two cards.
  EXPECT_FALSE(isPok(judged("4h 5s 9d").type));
}

}  // namespace
}  // namespace rules
