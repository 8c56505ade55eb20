/*
 * Checks the pure functions that choose a dummy card's decorations: the badge and owner flag of a
 * card, and the look of a flower code. The arguments of marksOf are the card, the first card, the
 * seat that laid the card off, if there is one, and the viewer's own seat. Nothing is drawn, so
 * the results are compared as plain values.
 */
#include "games/dummy/CardMarks.h"

#include <gtest/gtest.h>

namespace dummy {
namespace {

constexpr int kSevenOfHearts = 0x27;

TEST(DummyCardMarks, TheFirstCardsBadgeOutranksTheSpecialCardsFlag) {
  EXPECT_EQ(marksOf(kQueenOfSpades, kQueenOfSpades, std::nullopt, 0), (CardMarks{"plus_50.png", std::nullopt}));
  EXPECT_EQ(marksOf(kTwoOfClubs, kSevenOfHearts, std::nullopt, 0).badge, "flag_2_q.png");
  // Having been laid off by seat 2 does not take the first card's badge away.
  EXPECT_EQ(marksOf(kSevenOfHearts, kSevenOfHearts, 2, 0).badge, "plus_50.png");
  EXPECT_EQ(marksOf(0x05, kSevenOfHearts, std::nullopt, 0), CardMarks{});
}

TEST(DummyCardMarks, ALaidOffCardFlagsTheViewSeatOfWhoeverLaidIt) {
  // The viewer's own seat is shown at 2 and the following one at 3, so seat 1 is at 3 for a viewer
  // in seat 0 and at 2 for one in seat 1. Seat 4 does not exist and gets no flag.
  EXPECT_EQ(marksOf(0x05, 0, 1, 0).ownerView, 3);
  EXPECT_EQ(marksOf(0x05, 0, 1, 1).ownerView, 2);
  EXPECT_EQ(marksOf(0x05, 0, 3, -1).ownerView, 3) << "a watcher sees seats as numbered";
  EXPECT_EQ(marksOf(0x05, 0, 4, 0).ownerView, std::nullopt);
}

TEST(DummyCardMarks, EachFlowerCodeHasItsLook) {
  const struct {
    int code;
    std::string_view badge, background;
    bool knock, bonus;
    int number;
  } cases[] = {
      {65, "flower_plus_50", "flower_add50_bg", false, true, 1},
      {66, "", "", false, true, 2},
      {68, "flower_plus_50", "flower_add50_bg", true, true, 4},
      {72, "flower_plus_x4", "flower_add_mul24_bg", true, true, 8},
      {82, "flower_minus_50", "flower_minus50_bg", false, false, 2},
      {86, "flower_minus_x2", "flower_minus_mul2_bg", false, false, 6},
  };
  // The number is the code's low four bits: 72 is 0x48 and gives 8, 86 is 0x56 and gives 6. The
  // high four bits tell bonus (4) from penalty (5).
  for (const auto& [code, badge, background, knock, bonus, number] : cases) {
    const FlowerLook look = flowerLook(code);
    EXPECT_EQ(look.badge, badge) << code;
    EXPECT_EQ(look.background, background) << code;
    EXPECT_EQ(look.isKnock, knock) << code;
    EXPECT_EQ(look.isBonus, bonus) << code;
    EXPECT_EQ(look.number, number) << code;
  }
  // Code 66 has a number but no pictures, so being unseen is not the same as having number 0.
  EXPECT_FALSE(flowerLook(66).isSeen());
  EXPECT_FALSE(flowerLook(0x31).isSeen());
  // A code past the frames of its kind shows nothing at all.
  for (const int code : {0x40, 0x49, 0x4D, 0x50, 0x57, 0x5F}) EXPECT_EQ(flowerLook(code).number, 0) << code;
}

}  // namespace
}  // namespace dummy
