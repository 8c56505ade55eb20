#pragma once

#include <functional>

#include "room/Types.h"
#include "room/flows/Flow.h"
#include "room/seats/SeatRotation.h"

namespace room {

class DealerMark;
class Seats;

// The dealer's mark beside their seat. When the table turns for the own player, it moves to the dealer's new place.
class DealerFlow : public Flow {
 public:
  // The mark is added to the layer; `markAt` is where it lies beside the seat at a place.
  DealerFlow(Seats& seats, Node& layer, std::function<Vec2(Place)> markAt);

  // A dealer without a seat shows no mark, but is remembered for when the table turns.
  void show(int uid);
  void hide();
  // The hand is over: the mark stays, but no longer follows the dealer when the table turns.
  void forget() { uid_ = 0; }

  void onSatDown(int uid, SeatView& view) override;

 private:
  Seats& seats_;
  DealerMark& mark_;
  std::function<Vec2(Place)> markAt_;
  int uid_ = 0;
};

}  // namespace room
