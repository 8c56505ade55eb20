/*
 * Turns places and hand slots into screen points by adding fixed offsets to the screen's centre,
 * so the layout follows the screen size; only the own hand's height is absolute.
 */
#include "games/king/RoomViewPosition.h"

#include <algorithm>

#include "engine/Services.h"

namespace king {
namespace {

using GapleConst::UserNum;

// From the screen's centre, by place.
constexpr Vec2 kSeats[UserNum] = {{540, 180}, {540, -20}, {-342, -246}, {-540, -20}, {-540, 180}};
// Index 0 is place 1, as in the other two tables; index 2 is the own place.
constexpr Vec2 kBankers[UserNum] = {{356, 216}, {356, 22}, {-323, -120}, {-356, 22}, {-356, 216}};
constexpr Vec2 kHandCards[UserNum] = {{460, 97}, {460, -103}, {-262, -329}, {-460, -103}, {-460, 97}};
// The own hand from the bottom edge, and the deck from the centre.
constexpr float kSlotsHeight = 98, kFirstSlot = -200, kSlotStep = 83;
// TouchManager writes the same offset out for the deck's sprites, so the two must change together.
constexpr Vec2 kDeck{0, 268};

// A place out of range takes the nearest valid one: 0 gives index 0, 9 gives index 4.
int indexOf(room::Place place) { return std::clamp(number(place), 1, UserNum) - 1; }

}  // namespace

Vec2 SeatPosition(room::Place place) { return engine::screen().center() + kSeats[indexOf(place)]; }
Vec2 BankerPosition(room::Place place) { return engine::screen().center() + kBankers[indexOf(place)]; }
Vec2 HandCardPosition(room::Place place) { return engine::screen().center() + kHandCards[indexOf(place)]; }

// Slot 0 is 200 left of the centre, slot 5 is 215 right of it.
Vec2 PokerPosition(int slot) {
  return {engine::screen().center().x + kFirstSlot + kSlotStep * static_cast<float>(slot), kSlotsHeight};
}

Vec2 deckPosition() { return engine::screen().center() + kDeck; }

}  // namespace king
