/*
 * Checks the box, relative to an area's centre, in which a chip may land. Bets keep margins and
 * payouts use more of the area, but on narrow strips the box has to shrink to a point rather than
 * turn inside out or leave the area.
 */
#include "rules/DiceLanding.h"

#include <gtest/gtest.h>

namespace rules::dice {
namespace {

// The bet must name an existing area, since findArea returns null for others.
const Area& hiLo(Bet bet) { return *findArea(Variant::HiLo, bet); }

TEST(DiceLanding, ChipsKeepTheirMarginsOnRoomyAreas) {
  const struct {
    Bet bet;
    ChipKind kind;
    // On the 170 x 110 area a chip of 50 leaves (170 - 50) / 2 = 60 and (110 - 50) / 2 = 30 either
    // way; a bet gives up 10 more on each side.
    LandingBox box;
  } cases[] = {
      {{14, 1}, ChipKind::bet, {{-50, 50}, {-20, 20}}},     // 170 x 110
      {{14, 1}, ChipKind::payout, {{-60, 60}, {-30, 30}}},  // no margins
      {{16, 1}, ChipKind::bet, {{-14, 39}, {-20, 5}}},      // the top left corner
      {{17, 2}, ChipKind::payout, {{-61, 31}, {-5, 25}}},   // the bottom right corner
      {{12, 0}, ChipKind::bet, {{-142, 142}, {-20, 5}}},    // the eleven
  };
  for (const auto& [bet, kind, box] : cases) EXPECT_EQ(landingBox(Variant::HiLo, hiLo(bet), kind), box) << bet.tag();
}

TEST(DiceLanding, NarrowStripsStillLandEveryChipOnThem) {
  for (const Variant variant : {Variant::HiLo, Variant::FishPrawnCrab}) {
    for (const Area& area : areasOf(variant)) {
      for (const ChipKind kind : {ChipKind::bet, ChipKind::payout}) {
        const LandingBox box = landingBox(variant, area, kind);
        EXPECT_LE(box.x.low, box.x.high) << area.name;
        EXPECT_LE(box.y.low, box.y.high) << area.name;
        // An area narrower than the chip has no free room, so its only valid position is the
        // centre.
        const int freeX = std::max((area.width - kTableChipSize) / 2, 0);
        const int freeY = std::max((area.height - kTableChipSize) / 2, 0);
        EXPECT_GE(box.x.low, -freeX) << area.name;
        EXPECT_LE(box.x.high, freeX) << area.name;
        EXPECT_GE(box.y.low, -freeY) << area.name;
        EXPECT_LE(box.y.high, freeY) << area.name;
      }
    }
  }
  EXPECT_EQ(landingBox(Variant::HiLo, hiLo({11, 2}), ChipKind::bet), (LandingBox{{0, 0}, {-20, 20}}));
}

}  // namespace
}  // namespace rules::dice
