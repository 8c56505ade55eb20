#pragma once

#include <functional>
#include <string>

#include "room/Types.h"
#include "ui/Res.h"

namespace engine {
class ProgressTimer;
}

namespace room {

// The countdown round an avatar. It fills by the wall clock, from empty, and goes from green through yellow to red.
class SeatCircleProgress : public Node {
 public:
  using Callback = std::function<void()>;

  explicit SeatCircleProgress(float scale = 1, Picture image = Res::Common_progress_img2);

  // While it counts, the whole circle shows faintly under the filled part, so that a turn is seen from its first
  // moment.
  void addTrack();

  // A time that is not positive starts nothing.
  void startCountDown(base::Seconds time);
  // A count of `time` of which only `left` remains: the ring starts filled by the part already gone.
  void startCountDown(base::Seconds time, base::Seconds left);
  // Calls the finish callback, even when no count runs.
  void stopCountDown();
  bool isCounting() const;
  // The ring itself, seen only while it counts, takes the name.
  void nameRing(const std::string& name);

  void setFinishCallback(Callback callback) { finishCallback_ = std::move(callback); }
  // On every frame from 75 percent on.
  void setShakeCallback(Callback callback) { shakeCallback_ = std::move(callback); }
  // On every frame from 50 to 55 percent.
  void setClickTableCallback(Callback callback) { clicktableCallback_ = std::move(callback); }

  void setProgress(double percent);
  float progress() const;
  void setColor(Color color);
  Color color() const;

 private:
  void update(base::Seconds elapsed) override;

  engine::ProgressTimer& ring_;
  std::size_t band_ = 0;
  base::Seconds countTime_{}, startTime_{};
  Callback finishCallback_, shakeCallback_, clicktableCallback_;
};

}  // namespace room
