#pragma once

#include <functional>

#include "ui/Res.h"
#include "ui/Types.h"

namespace ui {

struct SlidingButtonOptions {
  Picture onImg = Res::menu_check_on, offImg = Res::menu_check_off;  // the left and the right half
  Picture btnImgOn = Res::menu_check_btn, btnImgOff = Res::menu_check_btn;
  float btnOffsetX = 5, btnOffsetY = 0;  // the knob's resting places, inwards and up
  float imgOffsetX = 0;                  // the halves, inwards
};

// An on/off switch, anchored at its centre: the player taps the uncovered half or drags the knob. It starts on.
// Its parts are named "switch.on", "switch.off" and "switch.knob".
class SlidingButton : public Node {
 public:
  using Options = SlidingButtonOptions;

  explicit SlidingButton(const Options& options = {});

  // At once, and without a callback.
  void setChecked(bool on);
  bool isChecked() const { return checked_; }
  void setCheckOnCallback(std::function<void()> callback) { onCallback_ = std::move(callback); }
  void setCheckOffCallback(std::function<void()> callback) { offCallback_ = std::move(callback); }

 private:
  void playerTurns(bool on);
  Vec2 knobPlace() const;
  void raiseUncoveredHalf();

  Options options_;
  Sprite& onHalf_;
  Sprite& offHalf_;
  Sprite& knob_;
  bool checked_ = true;
  base::Seconds lastClickTime_;
  std::function<void()> onCallback_, offCallback_;
};

}  // namespace ui
