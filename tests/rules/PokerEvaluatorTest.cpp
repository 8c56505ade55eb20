/*
 * Checks the choice of the best five cards, first by counting every possible five-card hand and
 * then with chosen hands of up to seven cards. holding() fills an evaluator from card bytes, and
 * bytesOf() turns its answers back into bytes, so the order and suits of the result are compared
 * too. getPokerHand gives no value below five cards, while getSpecialPokers can still mark a
 * pocket pair.
 */
#include "rules/PokerEvaluator.h"

#include <gmock/gmock.h>

#include "support/cards/Cards.h"

namespace rules {
namespace {

using enum HandType;
using support::cardBytes;

PokerEvaluator holding(const std::vector<int>& bytes) {
  PokerEvaluator evaluator;
  for (const int byte : bytes) evaluator.addCard(Card::fromByte(byte));
  return evaluator;
}

std::vector<int> bytesOf(const auto& cards) {
  std::vector<int> bytes;
  for (const Card& card : cards) bytes.push_back(card.byte());
  return bytes;
}

// Tries the cards from firstFree upwards and recurses with the next higher one, so each set of
// cards is counted once and not once per order. The evaluator is copied for each branch to keep a
// card added in one from showing up in the next.
void countHands(const PokerEvaluator& held, int firstFree, int missing, std::array<int, 10>& counts) {
  // The type less HIGH_CARD is the index, which needs the ten types to be numbered consecutively
  // from HIGH_CARD up.
  if (missing == 0) return void(++counts[static_cast<int>(held.getPokerHand()->type) - static_cast<int>(HIGH_CARD)]);
  for (int card = firstFree; card < 52; ++card) {
    PokerEvaluator more = held;
    // Numbers 0 to 51 become ranks 2 to 14 and suits 1 to 4: 0 is rank 2 of suit 1, and 51 is rank
    // 14 of suit 4.
    more.addCard({card / 4 + 2, card % 4 + 1});
    countHands(more, card + 1, missing - 1, counts);
  }
}

TEST(PokerEvaluator, AllFiveCardHandsGiveTheKnownCounts) {
  std::array<int, 10> counts{};
  countHands({}, 0, 5, counts);
  // The counts run from high card to royal flush and add up to 2,598,960, the number of ways to
  // draw 5 cards from 52.
  EXPECT_THAT(counts, testing::ElementsAre(1'302'540, 1'098'240, 123'552, 54'912, 10'200, 5'108, 3'744, 624, 36, 4));
}

TEST(PokerEvaluator, PicksTheBestFiveOfSevenAndTheCardsThatMakeTheType) {
  // The first `special` cards of `best` are those that make the type; the rest are kickers. Equal
  // ranks come in the order spades, hearts, clubs, diamonds, so the kicker to four aces is Kh. In
  // a straight up to five the ace goes last.
  const struct {
    const char* held;
    HandType type;
    const char* best;
    std::size_t special;
  } cases[] = {
      {"Th Jh Qh Kh Ah 9h 2c", ROYAL_FLUSH, "Ah Kh Qh Jh Th", 5},
      {"Ac 2c 3c 4c 5c Kd 9s", STRAIGHT_FLUSH, "5c 4c 3c 2c Ac", 5},
      {"2s 3s 4s 5s 6s Ks 7d", STRAIGHT_FLUSH, "6s 5s 4s 3s 2s", 5},
      {"Ad Ac Ah As Kd Kc Kh", FOUR_OF_A_KIND, "As Ah Ac Ad Kh", 4},
      {"Ad Ac Ah Kd Kc Kh 2s", FULL_HOUSE, "Ah Ac Ad Kh Kc", 5},
      {"Qd Qc Qh Kd Kc Jh Js", FULL_HOUSE, "Qh Qc Qd Kc Kd", 5},
      {"2d 4d 6d 8d Td Qd Ad", FLUSH, "Ad Qd Td 8d 6d", 5},
      {"5h 6h 7h 8c 9h Kh 2d", FLUSH, "Kh 9h 7h 6h 5h", 5},
      {"Ad 2c 3h 4s 5d Kc 9h", STRAIGHT, "5d 4s 3h 2c Ad", 5},
      {"4d 5c 6h 7s 8d 9c 9s", STRAIGHT, "9s 8d 7s 6h 5c", 5},
      {"7d 7c 7h Ks 2d", THREE_OF_A_KIND, "7h 7c 7d Ks 2d", 3},
      {"Kd Kc Qh Qs 3d 3c Ah", TWO_PAIRS, "Kc Kd Qs Qh Ah", 4},
      {"Ad Ac Kh Ks Qd Qc 2h", TWO_PAIRS, "Ac Ad Ks Kh Qc", 4},
      {"3d 3c Kh 9s 7d 5c 2h", ONE_PAIR, "3c 3d Kh 9s 7d", 2},
      {"Qd Kc Ah 2s 3d 8c 7h", HIGH_CARD, "Ah Kc Qd 8c 7h", 0},
  };
  for (const auto& [held, type, best, special] : cases) {
    SCOPED_TRACE(held);
    const PokerEvaluator evaluator = holding(cardBytes(held));
    auto expected = cardBytes(best);
    EXPECT_EQ(evaluator.getPokerHand()->type, type);
    EXPECT_EQ(bytesOf(evaluator.getPokerHand()->cards), expected);
    // Cutting the expected hand down to its first cards leaves just those that should be marked.
    expected.resize(special);
    EXPECT_EQ(bytesOf(evaluator.getSpecialPokers()), expected);
  }
}

TEST(PokerEvaluator, FewerThanFiveCardsMakeNoHandButAPocketPairIsMarked) {
  EXPECT_FALSE(holding(cardBytes("As Ad Ah Ac")).getPokerHand());
  EXPECT_EQ(bytesOf(holding(cardBytes("7d 7s")).getSpecialPokers()), cardBytes("7s 7d"));
  EXPECT_TRUE(holding(cardBytes("7d 8s")).getSpecialPokers().empty());
  // A pair is marked for exactly two cards; a third takes the mark away although there is still no
  // full hand.
  EXPECT_TRUE(holding(cardBytes("7d 7s 2c")).getSpecialPokers().empty());
}

TEST(PokerEvaluator, RepeatedSurplusAndImpossibleCardsDoNoHarm) {
  // The ace of spades counts once. Only five different cards remain, and they make no pair.
  EXPECT_EQ(holding(cardBytes("As As As As As Kd 9c 5h 2d")).getPokerHand()->type, HIGH_CARD);
  EXPECT_FALSE(holding({0, 1, 15, 0x42, -1, -128, 0x3e}).getPokerHand());
  std::vector<int> everyByte;
  // The range covers a byte read as signed or as unsigned. It includes the whole deck, so the best
  // hand has to be a royal flush.
  for (int byte = -128; byte < 256; ++byte) everyByte.push_back(byte);
  EXPECT_EQ(holding(everyByte).getPokerHand()->type, ROYAL_FLUSH);
}

}  // namespace
}  // namespace rules
