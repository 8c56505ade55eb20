/*
 * Remembers whose turn runs, since when and for how long, so that the ring can be started again
 * when the own player sits down during a turn.
 */
#include "room/flows/TurnClock.h"

#include "app/Services.h"
#include "platform/Clock.h"
#include "room/TableBalance.h"
#include "room/seats/Seats.h"

namespace room {

void TurnClock::start(int uid, base::Seconds time) {
  uid_ = uid;
  started_ = qv().clock.now();
  time_ = time;
  seats_.startCount(uid, time);
}

void TurnClock::stop() {
  uid_ = 0;
  seats_.stopAllCount();
}

void TurnClock::endTurnOf(int uid) {
  // For a player who is not in turn, the ring stops but the current turn goes on.
  if (uid == uid_) uid_ = 0;
  seats_.stopCount(uid);
}

void TurnClock::onSatDown(int uid, SeatView&) {
  if (uid != ownUid() || uid_ == 0) return;
  const base::Seconds left = started_ + time_ - qv().clock.now();
  if (redrawn_ == Redrawn::remaining) return seats_.startCount(uid_, left);
  if (redrawn_ == Redrawn::partly) return seats_.startCount(uid_, time_, left);
  if (left > 0s) seats_.startCount(uid_, time_);
}

void TurnClock::onStoodUp(int uid) {
  if (uid == uid_) uid_ = 0;
}

}  // namespace room
