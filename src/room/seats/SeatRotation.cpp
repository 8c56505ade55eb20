#include "room/seats/SeatRotation.h"

namespace room {
namespace {

int wrapped(int value, int count) { return (value % count + count) % count; }

}  // namespace

SeatRotation::SeatRotation(const Options& options)
    : options_(options), offset_(options.rememberedOffset ? *options.rememberedOffset : 0) {}

std::optional<Seat> SeatRotation::seat(int seatId) const {
  if (seatId < 0 || seatId >= seatCount()) return std::nullopt;
  return Seat{seatId};
}

Place SeatRotation::placeOf(Seat seat) const {
  return Place{number(options_.firstPlace) + indexOf(Place{number(seat) + offset_})};
}

Seat SeatRotation::seatAt(Place place) const { return Seat{wrapped(number(place) - offset_, seatCount())}; }

int SeatRotation::indexOf(Place place) const {
  return wrapped(number(place) - number(options_.firstPlace), seatCount());
}

void SeatRotation::turnTo(Seat own) { setOffset(number(options_.ownPlace) - number(own)); }

void SeatRotation::turnBack() { setOffset(0); }

void SeatRotation::setOffset(int offset) {
  offset_ = offset;
  if (options_.rememberedOffset) *options_.rememberedOffset = offset;
}

}  // namespace room
