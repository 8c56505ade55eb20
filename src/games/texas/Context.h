#pragma once

#include "games/texas/views/SeatView.h"

namespace room::betting {
class ActionBar;
class FeltChips;
class PreActionBar;
}  // namespace room::betting

namespace texas {

class AnimManager;
class DealerManager;
class PublicCardManager;

// The views of the table, which the scene owns and the controller drives.
struct Context {
  DealerManager& dealerManager;
  SeatManager& seatManager;
  PublicCardManager& publicCardManager;
  room::betting::PreActionBar& bottomWaitManager;
  room::betting::FeltChips& feltChips;
  AnimManager& animManager;
  room::betting::ActionBar& bottomManager;
};

}  // namespace texas
