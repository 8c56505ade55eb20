#pragma once

#include "games/gaple/RoomViewPosition.h"
#include "room/seats/SeatView.h"

namespace gaple {

// A seat of the Gaple table. Beside another player it shows how many tiles they hold, as seat.<place>.tiles.
class SeatView : public room::SeatView {
 public:
  explicit SeatView(room::Place place);

  // A count that no hand can have hides it.
  void showHandCard(int count);
  void hideHandCard() { showHandCard(0); }

 private:
  void onFilled() override { hideHandCard(); }
  void onEmptied() override { hideHandCard(); }

  Sprite& handCard_;
  Label& count_;
};

}  // namespace gaple
