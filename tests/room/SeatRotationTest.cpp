#include "room/seats/SeatRotation.h"

#include <gmock/gmock.h>

#include <climits>

namespace room {
namespace {

using testing::ElementsAre;

std::vector<int> placesOf(const SeatRotation& rotation) {
  std::vector<int> places;
  for (int seat = 0; seat < rotation.seatCount(); ++seat) {
    places.push_back(number(rotation.placeOf(Seat{seat})));
    EXPECT_EQ(rotation.seatAt(Place{places.back()}), Seat{seat});
  }
  return places;
}

TEST(SeatRotation, PutsTheOwnSeatAtItsPlace) {
  SeatRotation four({.seats = 4, .ownPlace = Place{3}});
  EXPECT_THAT(placesOf(four), ElementsAre(4, 1, 2, 3));
  four.turnTo(Seat{0});
  EXPECT_THAT(placesOf(four), ElementsAre(3, 4, 1, 2));

  SeatRotation seven({.seats = 7, .firstPlace = Place{0}, .ownPlace = Place{3}});
  seven.turnTo(Seat{5});
  EXPECT_THAT(placesOf(seven), ElementsAre(5, 6, 0, 1, 2, 3, 4));
  seven.turnBack();
  EXPECT_THAT(placesOf(seven), ElementsAre(0, 1, 2, 3, 4, 5, 6));

  for (const int noSeat : {-1, 7, INT_MIN, INT_MAX}) EXPECT_FALSE(seven.seat(noSeat)) << noSeat;
}

TEST(SeatRotation, TheNextRoomStartsWithARememberedTurn) {
  int remembered = 0;
  const SeatRotation::Options nine{.seats = 9, .ownPlace = Place{5}, .rememberedOffset = &remembered};
  SeatRotation(nine).turnTo(Seat{8});
  EXPECT_THAT(placesOf(SeatRotation(nine)), ElementsAre(6, 7, 8, 9, 1, 2, 3, 4, 5));
}

}  // namespace
}  // namespace room
