#pragma once

#include "base/Time.h"
#include "room/flows/Flow.h"

namespace room {

class Seats;

// Whose turn it is and the ring that counts it down. When the table turns for the own player, the ring is drawn again
// on the new view.
class TurnClock : public Flow {
 public:
  enum class Redrawn {
    remaining,  // with the time that is left
    whole,      // from empty, with the whole time, unless that has run out
    partly,     // the whole turn, already filled by the part that has gone
  };

  TurnClock(Seats& seats, Redrawn redrawn) : seats_(seats), redrawn_(redrawn) {}

  void start(int uid, base::Seconds time);
  // Ends the turn, and stops every ring.
  void stop();
  // Stops the ring of a player who has acted, and ends the turn if it was theirs.
  void endTurnOf(int uid);
  // The player whose turn it is, or 0.
  int uid() const { return uid_; }

  void onSatDown(int uid, SeatView& view) override;
  void onStoodUp(int uid) override;

 private:
  Seats& seats_;
  Redrawn redrawn_;
  int uid_ = 0;
  base::Seconds started_{}, time_{};
};

}  // namespace room
