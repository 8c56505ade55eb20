#pragma once

#include <functional>

#include "base/Time.h"
#include "room/Types.h"

namespace ui {
class UIButton;
struct ButtonOptions;
}  // namespace ui

namespace room::betting {

// A row of buttons along the bottom right of the screen, which slides up from below it. It starts hidden.
class SlidingBar : public Node {
 public:
  static constexpr float kRowHeight = 50;
  static constexpr float kLeft = -595, kMiddle = -365, kRight = -135;  // from the screen's right edge
  static constexpr Vec2 kCaptionLift{0, 2};

  // True from the call that brings it in to the one that sends it away.
  bool isCalled() const { return isCalled_; }

 protected:
  explicit SlidingBar(float depth);

  ui::UIButton& addButton(std::string_view name, float fromRight, ui::ButtonOptions options);
  void slideIn(
      base::Seconds wait = 0s, std::function<void()> beforeRising = [] {});
  void slideOut();

 private:
  float depth_;
  bool isCalled_ = false;
};

}  // namespace room::betting
