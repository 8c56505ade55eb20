#pragma once

#include "base/Time.h"
#include "engine/ProgressTimer.h"
#include "room/Types.h"

namespace room {

// A turn timer that, unlike SeatCircleProgress, can start part of the way round. It changes its picture at one half and
// at three quarters, and knocks once when the own turn is half gone.
class TexasProgressTimer : public engine::ProgressTimer {
 public:
  explicit TexasProgressTimer(float scale = 1);

  // A time that is not positive starts nothing.
  void startCountDown(base::Seconds time, base::Seconds remaining, int uid);
  void setProgress(float percent);
  void stopCountDown();
  void setColor(Color color) { setTint(color); }

 private:
  void update(base::Seconds elapsed) override;

  base::Seconds time_{}, emptyAt_{};
  bool knockIsDue_ = false;
};

}  // namespace room
