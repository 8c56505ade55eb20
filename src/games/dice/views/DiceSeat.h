#pragma once

#include "games/dice/Variant.h"
#include "room/seats/SeatView.h"

namespace dice {

// A seat at a dice table; the views stay at their places and are refilled.
class DiceSeat : public room::SeatView {
 public:
  explicit DiceSeat(room::Place place);

 private:
  void onFilled() override;
};

}  // namespace dice
