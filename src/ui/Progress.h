#pragma once

#include "engine/ProgressTimer.h"
#include "ui/Types.h"

namespace ui {

// A picture that fills from one side. It starts full.
class Progress : public engine::ProgressTimer {
 public:
  static constexpr Bar LEFT_TO_RIGHT = kLeftToRight, RIGHT_TO_LEFT = kRightToLeft;
  static constexpr Bar TOP_TO_BOTTOM = kTopToBottom, BOTTOM_TO_TOP = kBottomToTop;
  static constexpr Bar CIRCUL{anchors::kTop, true, true};

  Progress(Picture fillImage, const Bar& direction) : ProgressTimer(std::move(fillImage), direction) {
    setProgress(100);
  }

  // Held to 0..100.
  void setProgress(float percent) { setPercentage(percent); }
};

}  // namespace ui
