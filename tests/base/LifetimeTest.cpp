/*
 * Pins down when an Owner taken from a Lifetime stops being alive: on renewal, on ending, or when
 * an enclosing Lifetime goes.
 */
#include "base/Lifetime.h"

#include <gtest/gtest.h>

#include <optional>

namespace base {
namespace {

TEST(Lifetime, RenewingDropsOnlyWhatWasStartedBefore) {
  Lifetime seat;
  const Owner first = seat;
  seat.renewLifetime();
  const Owner second = seat;
  EXPECT_FALSE(first.alive());
  EXPECT_TRUE(second.alive());

  // Ending is final: the renewal after it revives neither old owners nor new ones.
  seat.endLifetime();
  seat.renewLifetime();
  EXPECT_FALSE(second.alive());
  EXPECT_FALSE(Owner(seat).alive());
}

TEST(Lifetime, AnInnerOneEndsWithTheOuter) {
  std::optional<Lifetime> room(std::in_place);
  Lifetime round{Owner(*room)};
  round.renewLifetime();
  const Owner timer = round;
  EXPECT_TRUE(timer.alive());
  room.reset();
  EXPECT_FALSE(timer.alive());
}

}  // namespace
}  // namespace base
