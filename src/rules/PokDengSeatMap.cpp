/*
 * Converts between server seats, view slots and places on the table, from the three public fields
 * alone, so a change of dealer or own seat shows in the next call. In the gold game slots equal
 * seats; in the chip game positionOf closes the gap that the dealer's seat leaves, and placeOf
 * then turns the ring of seven players.
 */
#include "rules/PokDengSeatMap.h"

namespace rules {
namespace {

constexpr int kPlayerPlaces = PokDengSeatMap::kSeats - 1;

constexpr bool isSeat(int number) { return number >= 0 && number < PokDengSeatMap::kSeats; }
constexpr int checked(int number) { return isSeat(number) ? number : PokDengSeatMap::kNone; }

}  // namespace

int PokDengSeatMap::positionOf(int seat) const {
  if (!isSeat(seat) || seat == dealerSeat) return 0;
  // A dealer's seat beyond the table takes nothing out, and then the last seat has no slot.
  return seat + 1 - (isSeat(dealerSeat) && dealerSeat < seat ? 1 : 0);
}

int PokDengSeatMap::serverSeatOf(int slot) const {
  if (gold) return checked(slot);
  if (slot < 1 || slot > kPlayerPlaces) return kNone;
  const int seat = slot - 1;
  // Undoes the closed gap: with the dealer on seat 3, slot 3 is seat 2 and slot 4 is seat 4.
  return isSeat(dealerSeat) && seat >= dealerSeat ? seat + 1 : seat;
}

int PokDengSeatMap::slotOf(int seat) const {
  if (!isSeat(seat)) return kNone;
  if (gold) return seat;
  if (seat == dealerSeat) return 0;
  if (dealerSeat < 0) return seat;
  const int position = positionOf(seat);
  return position == 0 ? kNone : checked(position);
}

int PokDengSeatMap::placeOf(int seat) const {
  if (!isSeat(seat)) return kNone;
  if (gold) {
    if (seat == 0) return 0;
    if (ownSeat <= 0) return seat;
    // With own seat 5, seat 7 gets 4 + 7 - 5 = 6, while seat 1 gets 0 and wraps to 7. Place 0
    // stays the dealer's.
    int place = kOwnPlace + seat - ownSeat;
    if (place > kPlayerPlaces) place -= kPlayerPlaces;
    if (place <= 0) place += kPlayerPlaces;
    return checked(place);
  }
  if (seat == dealerSeat) return 0;
  if (seat == ownSeat) return kOwnPlace;
  if (ownSeat < 0 || ownSeat == dealerSeat) return slotOf(seat);
  const int p = positionOf(seat), q = positionOf(ownSeat);
  // q is 0 when ownSeat lies above the last seat.
  if (p == 0 || q == 0) return kNone;
  // With dealer 3 and own seat 5, q is 5: seat 1 has p = 2 and stands at place 1, seat 0 has p = 1
  // and wraps from 0 to 7.
  int place = p + kOwnPlace - q;
  if (place > kPlayerPlaces) place -= kPlayerPlaces;
  if (place < 1) place += kPlayerPlaces;
  return checked(place);
}

}  // namespace rules
