#include <gtest/gtest.h>

#include "room/seats/SeatRotation.h"
#include "rules/PokDengSeatMap.h"

namespace room {
namespace {

// A Pok Deng table: the dealer's seat pinned at the top, the own seat at the bottom, the ring from the upper right.
SeatRotation pokDengTable() {
  return SeatRotation(
      {.seats = 8, .firstPlace = Place{1}, .ownPlace = Place{4}, .homePlace = Place{1}, .pinnedPlace = Place{0}});
}

TEST(DealerSeatRotation, TurnsAsThePokDengSeatMapForEveryDealerAndOwnSeat) {
  for (const bool gold : {false, true}) {
    for (int dealer = 0; dealer < 8; ++dealer) {
      if (gold && dealer != 0) continue;  // a gold table's dealer sits at seat 0
      for (int own = -1; own < 8; ++own) {
        SeatRotation rotation = pokDengTable();
        rotation.pin(Seat{dealer});
        own < 0 ? rotation.turnBack() : rotation.turnTo(Seat{own});
        const rules::PokDengSeatMap map{gold, dealer, own};
        for (int seat = 0; seat < 8; ++seat) {
          EXPECT_EQ(number(rotation.placeOf(Seat{seat})), map.placeOf(seat))
              << (gold ? "gold" : "chips") << ", dealer " << dealer << ", own " << own << ", seat " << seat;
          EXPECT_EQ(rotation.slotOf(Seat{seat}), map.slotOf(seat)) << dealer << " " << seat;
        }
        for (int slot = 0; slot < 8; ++slot) {
          if (!gold && slot == 0) continue;  // the chip game's map gives no seat for the dealer's slot
          EXPECT_EQ(number(rotation.seatOfSlot(slot)), map.serverSeatOf(slot)) << dealer << " " << slot;
        }
      }
    }
  }
}

}  // namespace
}  // namespace room
