#pragma once

#include "games/texas/views/SeatView.h"

namespace texas {

class AnimManager;
class BottomManager;
class BottomWaitManager;
class DealerManager;
class PublicCardManager;
class TouchManager;

// The views of the table, which the scene owns and the controller drives.
struct Context {
  DealerManager& dealerManager;
  SeatManager& seatManager;
  PublicCardManager& publicCardManager;
  BottomWaitManager& bottomWaitManager;
  TouchManager& touchManager;
  AnimManager& animManager;
  BottomManager& bottomManager;
};

}  // namespace texas
