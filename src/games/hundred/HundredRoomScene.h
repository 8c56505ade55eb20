#pragma once

#include "games/hundred/HundredRoomController.h"
#include "games/hundred/views/ChipBar.h"
#include "games/hundred/views/Heaps.h"
#include "games/hundred/views/PotButton.h"
#include "games/hundred/views/RegionLayer.h"
#include "games/hundred/views/TableChips.h"
#include "room/RoomScene.h"
#include "room/banker/DealerButton.h"
#include "room/table/BettingClock.h"
#include "room/table/HouseBanker.h"
#include "room/table/WaitNotice.h"

namespace hundred {

// A Hundred table: four suit regions against the banker at the top, seven side seats, the crowd in a corner and the
// own chips at the bottom.
class HundredRoomScene : public room::RoomScene {
 public:
  HundredRoomScene();

  const HundredRoomController& controller() const { return controller_; }
  const TableChips& chips() const { return chips_; }
  const Heaps& heaps() const { return heaps_; }
  const Seats& seats() const { return seats_; }
  int lobbyAfterLeaving() const override;

 private:
  void openRulePop() override;

  RegionLayer& regions_;
  room::HouseBanker& banker_;
  room::DealerButton& bankButton_;
  ChipBar& bar_;
  room::SeatLayout ownLayout_;
  room::PlacedSeat& ownFigure_;
  room::Node& seatLayer_;
  TableChips& chips_;
  Heaps& heaps_;
  PotButton& pot_;
  room::BettingClock& clock_;
  room::WaitNotice& waiting_;
  room::Node& overlays_;
  room::SeatLayout seatLayout_;
  Seats seats_;
  HundredRoomController controller_;
};

}  // namespace hundred
