/*
 * Converts between server seats, screen places and slots by arithmetic on a ring that leaves out
 * the pinned seat. A single offset holds the turn: placeOf adds it and seatAt subtracts it, while
 * homeOf uses the home place instead. Ring positions are wrapped, so the offset itself may be
 * negative. pin changes the ring's numbering, so turnTo or turnBack has to follow it.
 */
#include "room/seats/SeatRotation.h"

namespace room {
namespace {

// In C++ -2 % 9 is -2, so adding 9 before the second % gives 7; an empty ring gives 0 instead of a
// division by zero.
int wrapped(int value, int count) { return count > 0 ? (value % count + count) % count : 0; }

}  // namespace

SeatRotation::SeatRotation(const Options& options)
    : options_(options),
      pinned_(options.pinnedPlace ? std::optional{Seat{0}} : std::nullopt),
      offset_(options.rememberedOffset ? *options.rememberedOffset : number(options.homePlace)) {}

std::optional<Seat> SeatRotation::seat(int seatId) const {
  if (seatId < 0 || seatId >= seatCount()) return std::nullopt;
  return Seat{seatId};
}

// With seat 3 pinned, seat 5 is position 4, and seatOnRing(4) gives 5 back. The pinned seat has no
// position of its own, so callers deal with it first.
int SeatRotation::onRing(Seat seat) const { return number(seat) - (pinned_ && seat > *pinned_ ? 1 : 0); }

Seat SeatRotation::seatOnRing(int position) const {
  return Seat{position + (pinned_ && position >= number(*pinned_) ? 1 : 0)};
}

Seat SeatRotation::seatOfSlot(int slot) const {
  if (options_.pinnedPlace && slot == 0) return *pinned_;
  const int unturned = number(options_.firstPlace) - number(options_.homePlace);
  return seatOnRing(wrapped(slot - ringStart() + unturned, ringSize()));
}

Place SeatRotation::onRingFrom(int first, Seat seat) const {
  if (isPinned(seat)) return *options_.pinnedPlace;
  const int start = number(options_.firstPlace);
  return Place{start + wrapped(onRing(seat) + first - start, ringSize())};
}

Place SeatRotation::homeOf(Seat seat) const { return onRingFrom(number(options_.homePlace), seat); }

Place SeatRotation::placeOf(Seat seat) const { return onRingFrom(offset_, seat); }

Seat SeatRotation::seatAt(Place place) const {
  if (isPinnedPlace(place)) return *pinned_;
  return seatOnRing(wrapped(number(place) - offset_, ringSize()));
}

int SeatRotation::indexOf(Place place) const {
  if (isPinnedPlace(place)) return 0;
  return ringStart() + wrapped(number(place) - number(options_.firstPlace), ringSize());
}

Place SeatRotation::placeAt(int index) const {
  if (options_.pinnedPlace && index == 0) return *options_.pinnedPlace;
  return Place{number(options_.firstPlace) + wrapped(index - ringStart(), ringSize())};
}

void SeatRotation::pin(Seat seat) {
  if (options_.pinnedPlace && this->seat(number(seat))) pinned_ = seat;
}

void SeatRotation::turnTo(Seat own) {
  if (!options_.turns) return;
  // With nine seats, none pinned, places from 1 and own place 5, own seat 7 gives offset -2:
  // placeOf then puts seat 7 at place 5 and seat 0 at place 7.
  setOffset(isPinned(own) ? number(options_.homePlace) : number(options_.ownPlace) - onRing(own));
}

void SeatRotation::turnBack() { setOffset(number(options_.homePlace)); }

void SeatRotation::setOffset(int offset) {
  offset_ = offset;
  if (options_.rememberedOffset) *options_.rememberedOffset = offset;
}

std::vector<Place> SeatRotation::path(Place from, Place to) const {
  if (from == to) return {};
  if (isPinnedPlace(from) || isPinnedPlace(to)) return {to};
  const int start = indexOf(from) - ringStart();
  const int ahead = wrapped(indexOf(to) - ringStart() - start, ringSize());
  // From place 2 to place 8 on a ring of nine from 1 it is 6 ahead but 3 back, so the path is 1,
  // 9, 8.
  const bool clockwise = 2 * ahead <= ringSize();
  std::vector<Place> places;
  for (int step = 1; step <= (clockwise ? ahead : ringSize() - ahead); ++step) {
    places.push_back(placeAt(ringStart() + wrapped(start + (clockwise ? step : -step), ringSize())));
  }
  return places;
}

}  // namespace room
