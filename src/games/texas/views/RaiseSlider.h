#pragma once

#include <functional>

#include "games/texas/model/Hand.h"
#include "room/betting/ActionBar.h"
#include "room/betting/RaiseRange.h"

namespace engine {
class ProgressTimer;
}
namespace ui {
class UIButton;
}

namespace texas {

// The raise panel of one turn: a slider with an all-in button at its top, and four preset amounts. It is open for as
// long as it exists. Add it at the scene's origin.
class RaiseSlider : public room::betting::RaisePanel {
 public:
  using Options = RaisePanel::Options;

  explicit RaiseSlider(const Options& options);

  std::int64_t getValue() const override { return range_.valueAt(percent_); }

 private:
  void addCatcher();
  void addPresets();
  bool dragThumb(const Touch& touch);
  void playDragSound(float percent);
  void setSliderPercentValue(float percent);
  void showAllInEffects(bool shown);

  Options options_;
  RaiseRange range_;
  Node& track_;
  engine::ProgressTimer& fill_;
  Sprite& thumb_;
  room::betting::Caption& readout_;
  ui::UIButton& allIn_;
  Ref<Node> allInEffects_, allInSparks_;
  float percent_ = 0, percentAtGrab_ = 0;
  int moves_ = 0;
};

}  // namespace texas
