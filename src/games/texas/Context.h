#pragma once

#include "games/texas/views/SeatView.h"

namespace room::betting {
class FeltChips;
}

namespace texas {

class AnimManager;
class BottomManager;
class BottomWaitManager;
class DealerManager;
class PublicCardManager;

// The views of the table, which the scene owns and the controller drives.
struct Context {
  DealerManager& dealerManager;
  SeatManager& seatManager;
  PublicCardManager& publicCardManager;
  BottomWaitManager& bottomWaitManager;
  room::betting::FeltChips& feltChips;
  AnimManager& animManager;
  BottomManager& bottomManager;
};

}  // namespace texas
