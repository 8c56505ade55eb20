#include "room/seats/PlacedSeat.h"

#include "room/seats/AmountPlate.h"

namespace room {

PlacedSeat::PlacedSeat(Place place, const SeatLayout& layout)
    : SeatView(place, layout.look(place, false), layout.look(place, true)), layout_(layout) {
  setPosition(layout.point(place));
}

void PlacedSeat::onFilled() { plate().setVisible(!isOwn() || !layout_.hidesOwnPlate); }

}  // namespace room
