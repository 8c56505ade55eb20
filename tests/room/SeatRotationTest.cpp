/*
 * Checks the arithmetic that maps seats, numbered from 0, to the places they are drawn at, and
 * back. A rotation is built from options, turned to an own seat or back home, and then read as a
 * list of places by seat. A pinned seat keeps a place of its own while the rest form a smaller
 * ring. The last test covers the steps from one place to another.
 */
#include "room/seats/SeatRotation.h"

#include <gmock/gmock.h>

#include <climits>

namespace room {
namespace {

using testing::ElementsAre;

// Lists the places in seat order and checks on the way that seatAt() undoes placeOf(), so each use
// tests both directions.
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
  // Places run from 1 when firstPlace is left out: with seat 0 at place 3, seat 1 gets 4 and seat
  // 2 wraps to 1.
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
  // This rotation dies at the end of the statement; its offset survives in the int, and the next
  // rotation starts from it.
  SeatRotation(nine).turnTo(Seat{8});
  EXPECT_THAT(placesOf(SeatRotation(nine)), ElementsAre(6, 7, 8, 9, 1, 2, 3, 4, 5));
}

// Seats that walk keep their order on the ring; the own seat always lands at the own place.
TEST(SeatRotation, EveryOwnSeatOfARingTurnsTheOthersInOrder) {
  struct Ring {
    int seats, ownPlace;
  };
  for (const auto& [seats, ownPlace] : {Ring{7, 3}, Ring{9, 4}}) {
    SeatRotation ring({.seats = seats, .firstPlace = Place{0}, .ownPlace = Place{ownPlace}});
    for (int own = 0; own < seats; ++own) {
      ring.turnTo(Seat{own});
      for (int seat = 0; seat < seats; ++seat) {
        // Adding the seat count keeps the left side of % from going negative: seat 0 with own seat
        // 6 of 7 gives 0 - 6 + 3 + 7 = 4.
        EXPECT_EQ(number(ring.placeOf(Seat{seat})), (seat - own + ownPlace + seats) % seats) << own << " " << seat;
        EXPECT_EQ(ring.slotOf(Seat{seat}), seat);
        EXPECT_EQ(ring.seatOfSlot(seat), Seat{seat});
      }
    }
  }
}

// The dealer's seat stands apart at the top; the seven others turn so that the own one is at the bottom.
TEST(SeatRotation, APinnedSeatStandsApartAndTheRingRunsOverTheOthers) {
  struct Case {
    int pinned, own;
    std::vector<int> places;
  };
  const SeatRotation::Options dealerAtTheTop{
      .seats = 8, .firstPlace = Place{1}, .ownPlace = Place{4}, .homePlace = Place{1}, .pinnedPlace = Place{0}};
  // Pinned 3, own 6: seat 6 goes to place 4, 7 to 5, 0 to 6, 1 to 7, then 2 wraps to 1, and 4
  // follows at 2 because seat 3 is skipped. An own seat of -1, or the pinned one, leaves the ring
  // at home.
  for (const auto& [pinned, own, places] :
       {Case{3, 6, {6, 7, 1, 0, 2, 3, 4, 5}}, Case{0, 5, {0, 7, 1, 2, 3, 4, 5, 6}},
        Case{3, -1, {1, 2, 3, 0, 4, 5, 6, 7}}, Case{3, 3, {1, 2, 3, 0, 4, 5, 6, 7}},
        Case{0, 2, {0, 3, 4, 5, 6, 7, 1, 2}}, Case{0, -1, {0, 1, 2, 3, 4, 5, 6, 7}}}) {
    SeatRotation table(dealerAtTheTop);
    table.pin(Seat{pinned});
    own < 0 ? table.turnBack() : table.turnTo(Seat{own});
    EXPECT_EQ(placesOf(table), places) << pinned << " " << own;
    EXPECT_EQ(table.slotOf(Seat{pinned}), 0);
    for (int slot = 0; slot < 8; ++slot) {
      EXPECT_EQ(table.slotOf(table.seatOfSlot(slot)), slot);
      if (own < 0 || own == pinned) {
        EXPECT_EQ(number(table.placeOf(table.seatOfSlot(slot))), slot);
      }
    }
  }
  SeatRotation table(dealerAtTheTop);
  table.pin(Seat{3});
  EXPECT_THAT(std::vector({table.seatOfSlot(1), table.seatOfSlot(4)}), ElementsAre(Seat{0}, Seat{4}));
  // Seat 8 lies outside the eight seats, so the pin stays where it was.
  table.pin(Seat{8});
  EXPECT_EQ(table.pinned(), Seat{3});
}

TEST(SeatRotation, AWalkGoesTheShorterWayRound) {
  struct Case {
    int seats, from, to;
    std::vector<int> steps;
  };
  // Each ring has an odd number of walking places (7, 9 and 7), so the two ways round never tie. A
  // path leaves out its start and ends on its goal.
  const SeatRotation seven({.seats = 7, .firstPlace = Place{0}});
  const SeatRotation nine({.seats = 9, .firstPlace = Place{0}});
  const SeatRotation dealer({.seats = 8, .firstPlace = Place{1}, .pinnedPlace = Place{0}});
  for (const auto& [seats, from, to, steps] : {
           Case{7, 0, 3, {1, 2, 3}},
           Case{7, 0, 4, {6, 5, 4}},
           Case{7, 5, 3, {4, 3}},
           Case{7, 3, 3, {}},
           Case{9, 0, 4, {1, 2, 3, 4}},
           Case{9, 0, 5, {8, 7, 6, 5}},
           Case{9, 7, 1, {8, 0, 1}},
           Case{8, 1, 5, {7, 6, 5}},
           Case{8, 5, 1, {6, 7, 1}},
           Case{8, 2, 6, {1, 7, 6}},
           Case{8, 2, 5, {3, 4, 5}},
           Case{8, 0, 4, {4}},
       }) {
    const SeatRotation& table = seats == 7 ? seven : seats == 9 ? nine : dealer;
    std::vector<int> walked;
    for (const Place place : table.path(Place{from}, Place{to})) walked.push_back(number(place));
    EXPECT_EQ(walked, steps) << seats << ": " << from << " to " << to;
  }
}

}  // namespace
}  // namespace room
