#pragma once

#include "base/Time.h"

namespace ui {

// How scrolled content moves along its axis: with the finger, coasting after it, and springing back from beyond an end.
// Offsets run from 0 (the content's start is in view) to the range.
class ScrollMotion {
 public:
  float offset() const { return offset_; }
  float range() const { return range_; }
  bool moving() const { return !held_ && (velocity_ != 0 || overshoot() != 0); }
  // Fast enough that a finger put down means "stop", not "tap".
  bool flying() const;

  void setRange(float range);
  void setBounce(bool bounce) { bounce_ = bounce; }
  void jumpTo(float offset);

  void hold(base::Seconds now);
  void dragBy(float distance, base::Seconds now);
  void release(base::Seconds now);
  void advance(base::Seconds elapsed);

 private:
  float clamped(float offset) const;
  float overshoot() const { return offset_ - clamped(offset_); }

  float offset_ = 0;
  float range_ = 0;
  float velocity_ = 0;
  float unsampled_ = 0;
  base::Seconds sampledAt_{};
  bool held_ = false;
  bool bounce_ = true;
};

}  // namespace ui
