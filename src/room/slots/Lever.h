#pragma once

#include <functional>

#include "core/SchedulerPool.h"
#include "engine/Sprite.h"
#include "room/Types.h"

namespace room {

struct LeverOptions {
  engine::Picture ball, handle;
  // Drawn below the pivot in place of the handle; none flips the handle itself.
  engine::Picture mirror;
  float ballTop = 90;    // the ball runs from -ballTop to ballTop, heights from the pivot
  float handleTop = 30;  // the handle's height at rest
  Size touchArea{120, 300};
  std::function<void()> pulled;  // once at the end of every pull
};

// The lever beside a slot machine: a ball on a handle that pivots in the middle. Every release of a touch requests one
// spin: at once after a drag that was still moving, or at the end of a pull when the finger did not move since its last
// sample. It may also pull by itself, at once or after a delay.
class Lever : public engine::Node {
 public:
  static constexpr base::Seconds kPull = 0.2s, kBack = 0.1s;

  explicit Lever(LeverOptions options);

  void setEnabled(bool enabled);
  bool isEnabled() const;
  // Plays a pull from where the ball stands; its end requests the spin.
  void pull();
  // One pull after the delay, in place of one that waits.
  void schedulePull(base::Seconds delay);
  void cancelScheduledPull();
  bool hasScheduledPull() const { return scheduled_; }
  // From the start of a pull to the request at its end.
  bool isPulling() const { return pulling_; }
  void dispose();

  float ballHeight() const { return ball_.y(); }
  float handleHeight() const { return handleHeight_; }
  // Which handle picture shows: the mirror below the pivot, when there is one.
  const engine::Sprite& shownHandle() const;

 private:
  bool onTouch(const engine::Touch& touch);
  void follow(float distance);
  void goBack();
  void placeBall(float height);

  LeverOptions options_;
  engine::Node& touchArea_;
  engine::Sprite& handle_;
  engine::Sprite* mirror_ = nullptr;
  engine::Sprite& ball_;
  float handleHeight_ = 0;
  float startY_ = 0;
  poker::SchedulerPool pool_{*this};
  bool scheduled_ = false, pulling_ = false;
};

}  // namespace room
