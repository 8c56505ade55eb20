/*
 * Lays two halves side by side with a knob over one of them. Taps on the halves and pulls on the
 * knob meet in playerTurns(), which limits their rate, slides the knob and runs a callback.
 * setChecked() reaches the same state at once and silently. Both stop the knob's running actions
 * first, so an earlier slide cannot move it afterwards.
 */
#include "ui/SlidingButton.h"

#include <cmath>
#include <utility>

#include "core/TouchHelper.h"
#include "engine/Actions.h"
#include "engine/Services.h"
#include "engine/Sprite.h"

namespace ui {
namespace {

using namespace engine::actions;

constexpr base::Seconds kPause = 0.4s, kSlide = 0.1s, kRaiseDelay = 0.05s;
constexpr float kDragDistance = 20;

}  // namespace

// The pause counts from construction too, so the player cannot turn the switch in its first 0.4 s.
SlidingButton::SlidingButton(const Options& options)
    : options_(options),
      onHalf_(add<Sprite>({.name = "switch.on"}, options.onImg)),
      offHalf_(add<Sprite>({.name = "switch.off"}, options.offImg)),
      knob_(add<Sprite>({.z = 2, .name = "switch.knob"}, options.btnImgOn)),
      lastClickTime_(engine::services().clock.now()) {
  setAnchor(anchors::kCenter);
  setSize({onHalf_.width() + offHalf_.width(), knob_.height()});
  onHalf_.setPosition(center() + Vec2{-onHalf_.width() / 2 + options.imgOffsetX, 0});
  offHalf_.setPosition(center() + Vec2{offHalf_.width() / 2 - options.imgOffsetX, 0});
  knob_.setPosition(knobPlace());
  raiseUncoveredHalf();

  // While the switch is on, the knob covers the right half and the left one shows, so a tap on the
  // left half turns it off.
  poker::TouchHelper::onClick(onHalf_, [this] { playerTurns(false); });
  poker::TouchHelper::onClick(offHalf_, [this] { playerTurns(true); });
  knob_.setTouchHandler([this](const Touch& touch) {
    const float pull = touch.point.x - knob_.worldBox().center().x;
    if (touch.phase == Touch::Phase::Moved && std::abs(pull) > kDragDistance) playerTurns(pull > 0);
    return true;
  });
}

// With halves 60 wide and btnOffsetX 5, the knob rests 25 right of the centre when on and 25 left
// of it when off.
Vec2 SlidingButton::knobPlace() const {
  const float x = checked_ ? offHalf_.width() / 2 - options_.btnOffsetX : -onHalf_.width() / 2 + options_.btnOffsetX;
  return center() + Vec2{x, options_.btnOffsetY};
}

void SlidingButton::raiseUncoveredHalf() {
  onHalf_.setZ(checked_ ? 1 : 0);
  offHalf_.setZ(checked_ ? 0 : 1);
}

void SlidingButton::setChecked(bool on) {
  if (std::exchange(checked_, on) == on) return;
  knob_.stopAllActions();
  knob_.setPicture(on ? options_.btnImgOn : options_.btnImgOff);
  knob_.setPosition(knobPlace());
  raiseUncoveredHalf();
}

void SlidingButton::playerTurns(bool on) {
  const base::Seconds now = engine::services().clock.now();
  if (on == checked_ || now - lastClickTime_ < kPause) return;
  lastClickTime_ = now;
  // Set before knobPlace() and raiseUncoveredHalf(), which both read it.
  checked_ = on;
  knob_.stopAllActions();
  knob_.setPicture(on ? options_.btnImgOn : options_.btnImgOff);
  knob_.run(moveTo(kSlide, knobPlace()));
  // Runs beside the slide and swaps the halves midway, 0.05 s into its 0.1 s.
  knob_.run(sequence(delay(kRaiseDelay), call([this] { raiseUncoveredHalf(); })));
  if (const auto callback = on ? onCallback_ : offCallback_) callback();
}

}  // namespace ui
