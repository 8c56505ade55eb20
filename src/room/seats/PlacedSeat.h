#pragma once

#include <functional>

#include "room/seats/SeatView.h"

namespace room {

// Where the seats of a table stand and how each looks.
struct SeatLayout {
  std::function<Vec2(Place)> point;
  // The look of the seat at a place, for the own player and for the others.
  std::function<SeatLook(Place, bool own)> look;
  // The own amount stands elsewhere, as in a chip bar.
  bool hidesOwnPlate = false;
};

// A seat that stays at its place while players come and go; its views are refilled.
class PlacedSeat : public SeatView {
 public:
  PlacedSeat(Place place, const SeatLayout& layout);

 private:
  void onFilled() override;

  const SeatLayout& layout_;
};

}  // namespace room
