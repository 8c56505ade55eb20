#pragma once

#include "room/Types.h"
#include "room/betting/Hand.h"

namespace room {
class SeatView;
}

namespace room::betting {

// What a betting seat shows of a move: the sound of a check or a fold and, for all-in, its sound, the mark over the
// seat and the plate lit.
class MoveMarks {
 public:
  // The mark lies at `z` among the seat's parts.
  MoveMarks(SeatView& seat, int z) : seat_(seat), z_(z) {}

  void show(Status status);
  void hideAllIn();

 private:
  SeatView& seat_;
  int z_;
  Ref<Node> allIn_;
};

}  // namespace room::betting
