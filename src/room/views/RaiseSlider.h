#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Sheet.h"
#include "room/Types.h"
#include "room/betting/RaiseRange.h"

namespace engine {
class Particles;
class ProgressTimer;
}  // namespace engine

namespace room {

// The raise panel of Pok Deng, QiuQiu and Sangong: a slider, quick amounts and a confirm button, over the whole screen.
// It reports one choice for each showing and hides itself. To offer a raise: show it, then setMCarry, setValueRange and
// setAddNum. Its parts are named raise.thumb, raise.amount, raise.outside and raise.1 to raise.5, the last confirming.
class RaiseSlider : public Node {
 public:
  enum Tag { BACKGROUND_CLICK, BTN1_CLICK, BTN2_CLICK, BTN3_CLICK, BTN4_CLICK, BTN5_CLICK };
  using Callback = std::function<void(Tag tag, std::int64_t money)>;

  explicit RaiseSlider(int btnNum = BTN5_CLICK);

  RaiseSlider& onButtonClicked(Callback callback);
  // The betting unit; without one nothing is rounded.
  RaiseSlider& setABet(std::int64_t unit);
  // What the player can put in.
  RaiseSlider& setMCarry(std::int64_t carry);
  RaiseSlider& setValueRange(std::int64_t min, std::int64_t max);
  // One for each quick button; one that is 0 leaves its button as it was.
  RaiseSlider& setAddNum(const std::vector<std::int64_t>& amounts);
  RaiseSlider& hidePanel();

  // The amount at the thumb, within the range.
  std::int64_t getValue() const;
  // Throws std::invalid_argument outside 0 to 1.
  void setSliderPercentValue(double fraction);
  double getSliderPercentValue() const;
  // To the nearest unit; half a unit rounds down.
  std::int64_t calc(std::int64_t amount) const;

 private:
  class AmountDigits;
  class AmountButton;

  void addButtons(int btnNum);
  bool dragThumb(const Touch& touch);
  void applyFraction();
  void setValue(std::int64_t value);
  void showAllIn(bool allIn);
  void choose(Tag tag, std::int64_t money);

  std::vector<engine::Sheet> sheets_;
  Node& slider_;
  engine::ProgressTimer& bar_;
  Sprite& thumb_;
  Sprite& light_;
  AmountDigits& display_;
  std::vector<engine::Particles*> sparks_;
  std::vector<AmountButton*> buttons_;

  Callback buttonClickedCallback_;
  betting::RaiseRange range_;
  std::int64_t mCarry_ = 0, curValue_ = 0;
  float thumbTouchLastY_ = 0;
  int dragSteps_ = 0;
  bool allInSoundArmed_ = true;
};

}  // namespace room
