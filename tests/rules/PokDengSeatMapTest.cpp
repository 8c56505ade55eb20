/*
 * Checks how server seats are turned into places around the drawn table and into slots that leave
 * the dealer's seat out. A map is built from a flag that is true for the gold game, the dealer's
 * seat and the own seat, where -1 means no own seat. placeOf depends on all three, while slotOf
 * and serverSeatOf convert in opposite directions. Numbers outside the table must come back as -1.
 */
#include "rules/PokDengSeatMap.h"

#include <gmock/gmock.h>

#include <array>

namespace rules {
namespace {

using Places = std::array<int, 8>;

// The index of the result is the server seat and the value is its place.
Places placesOf(const PokDengSeatMap& seats) {
  Places places{};
  for (int seat = 0; seat < 8; ++seat) places[seat] = seats.placeOf(seat);
  return places;
}

TEST(PokDengSeatMap, TurnsTheTableSoThatTheOwnSeatIsAtTheBottomAndTheDealerAtTheTop) {
  // In the first row dealer 3 goes to place 0 and own seat 6 to place 4. The others follow
  // clockwise: seat 7 to 5, 0 to 6, 1 to 7, then 2 to 1, 4 to 2 and 5 to 3. Without an own seat,
  // or when it is the dealer's, the table is not turned.
  const struct {
    PokDengSeatMap seats;
    Places places;
  } cases[] = {
      {{false, 3, 6}, {6, 7, 1, 0, 2, 3, 4, 5}},  {{false, 0, 5}, {0, 7, 1, 2, 3, 4, 5, 6}},
      {{false, 3, -1}, {1, 2, 3, 0, 4, 5, 6, 7}}, {{false, 3, 3}, {1, 2, 3, 0, 4, 5, 6, 7}},
      {{true, 0, 2}, {0, 3, 4, 5, 6, 7, 1, 2}},   {{true, 0, -1}, {0, 1, 2, 3, 4, 5, 6, 7}},
      {{true, 0, 0}, {0, 1, 2, 3, 4, 5, 6, 7}},   {{false, 7, 0}, {4, 5, 6, 7, 1, 2, 3, 0}},
  };
  for (const auto& [seats, places] : cases) {
    EXPECT_EQ(placesOf(seats), places) << "dealer " << seats.dealerSeat << ", own " << seats.ownSeat;
  }
}

// For every dealer's seat and every own seat of the chip game: the dealer at the top, the own seat at the bottom, each
// of the other places taken once, and the others in the order of their seats clockwise.
TEST(PokDengSeatMap, EveryDealerAndOwnSeatOfTheChipGameFillsEachPlaceOnce) {
  for (int dealer = 0; dealer < 8; ++dealer) {
    for (int own = -1; own < 8; ++own) {
      const Places places = placesOf({false, dealer, own});
      Places sorted = places;
      std::ranges::sort(sorted);
      // A permutation of 0 to 7 proves that no place is shared and none stays empty.
      EXPECT_EQ(sorted, (Places{0, 1, 2, 3, 4, 5, 6, 7})) << dealer << " " << own;
      EXPECT_EQ(places[dealer], 0);
      // A player who is the dealer sits at place 0, so the bottom place is promised only to
      // someone else.
      if (own >= 0 && own != dealer) {
        EXPECT_EQ(places[own], 4);
      }
      std::vector<int> others;
      for (int seat = 0; seat < 8; ++seat) {
        if (seat != dealer) others.push_back(seat);
      }
      for (std::size_t i = 0; i < others.size(); ++i) {
        const int seat = others[i], next = others[(i + 1) % others.size()];
        // The seven places besides the dealer's form a ring from 1 to 7: place 3 is followed by 3
        // % 7 + 1 = 4, and place 7 by 1. The index of the next seat wraps in the same way.
        EXPECT_EQ(places[next], places[seat] % 7 + 1) << dealer << " " << own << " " << seat;
      }
    }
  }
}

TEST(PokDengSeatMap, SlotsAreTheSeatsWithoutTheDealersAndMapBack) {
  const PokDengSeatMap chips{false, 3, 6};
  // With dealer 3, seats 0 to 2 move up to slots 1 to 3 and seats 4 to 7 keep their numbers. Slot
  // 0 belongs to the dealer and has no server seat among the players, hence -1 on the way back.
  std::array<int, 8> slots{}, back{};
  for (int i = 0; i < 8; ++i) slots[i] = chips.slotOf(i), back[i] = chips.serverSeatOf(i);
  EXPECT_THAT(slots, testing::ElementsAre(1, 2, 3, 0, 4, 5, 6, 7));
  EXPECT_THAT(back, testing::ElementsAre(-1, 0, 1, 2, 4, 5, 6, 7));

  const PokDengSeatMap gold{true, 0, 5};
  // In the gold game seat and slot numbers are equal, slot 0 included.
  EXPECT_EQ(gold.serverSeatOf(0), 0);
  EXPECT_EQ(gold.slotOf(6), 6);
  EXPECT_EQ(gold.serverSeatOf(8), -1);
}

TEST(PokDengSeatMap, NoNumberOutsideTheTableMapsAndNoneIndexesPastIt) {
  for (const PokDengSeatMap seats : {PokDengSeatMap{false, 3, 6}, PokDengSeatMap{true, 0, 2}}) {
    for (const int outside : {-1, 8, 100}) {
      EXPECT_EQ(seats.placeOf(outside), -1);
      EXPECT_EQ(seats.slotOf(outside), -1);
      EXPECT_EQ(seats.serverSeatOf(outside), -1);
    }
  }
  // The server names a dealer's seat that the table lacks: every seat keeps a slot inside it or has none.
  for (const int dealer : {-1, 8, 40}) {
    for (int own = -1; own < 8; ++own) {
      const PokDengSeatMap seats{false, dealer, own};
      for (int seat = 0; seat < 8; ++seat) {
        EXPECT_THAT(seats.slotOf(seat), testing::AllOf(testing::Ge(-1), testing::Le(7))) << dealer << " " << seat;
        EXPECT_THAT(seats.placeOf(seat), testing::AllOf(testing::Ge(-1), testing::Le(7))) << dealer << " " << seat;
      }
    }
  }
  // A seat below the dealer's moves up by one. No seat is below -1, so 5 stays 5; every seat is
  // below 8, so seat 7 would become slot 8, which is outside the table and gives -1.
  EXPECT_EQ((PokDengSeatMap{false, -1, -1}).slotOf(5), 5);
  EXPECT_EQ((PokDengSeatMap{false, 8, -1}).slotOf(7), -1);
}

}  // namespace
}  // namespace rules
