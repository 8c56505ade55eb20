#pragma once

#include "games/king/RoomViewPosition.h"
#include "room/seats/SeatView.h"

namespace king {

// A seat of the King table: avatar, VIP, gift, chips and turn ring, without a name.
class SeatView : public room::SeatView {
 public:
  explicit SeatView(room::Place place);
};

}  // namespace king
