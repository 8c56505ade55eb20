/*
 * Runs a countdown on a clock face: start shows the first number and sets off a tick every second,
 * and each step shows next_ and lowers it until it falls below lastShown and the clock hides.
 * Starting again first hides the clock, so two ticks never run together.
 */
#include "room/table/BettingClock.h"

#include "app/Services.h"
#include "base/Text.h"
#include "engine/Actions.h"
#include "engine/Animate.h"
#include "engine/Label.h"
#include "engine/Sheet.h"
#include "engine/Sprite.h"
#include "ui/Audio.h"

namespace room {
namespace {

using namespace engine::actions;

constexpr int kTick = 1, kShake = 2, kSwing = 3;
constexpr float kSwingDegrees = 20;
constexpr base::Seconds kSwingLeg = 0.5s;

std::vector<Picture> framesOf(const BettingClock::Frames& frames) {
  if (frames.count <= 0) return {};
  const engine::Sheet sheet(frames.sheet);
  return engine::numberedFrames(frames.frames, 1, frames.count);
}

}  // namespace

BettingClock::BettingClock(const Options& options)
    : options_(options),
      face_(add<Sprite>({.name = options.name}, options.face)),
      digits_(face_.add<Label>({.z = 2, .name = base::fill("%s.seconds", options.name)}, "0",
                               engine::LabelStyle{.size = options.digitsSize, .bold = true})),
      shakeFrames_(framesOf(options.shake)) {
  digits_.setPosition(face_.center() + options.digitsAt);
  if (!options.hand.empty()) hand_ = &face_.add<Sprite>({.at = face_.center(), .z = 1}, options.hand);
  setVisible(false);
}

void BettingClock::start(int seconds) {
  hide();
  // next_ is not lowered here, so the first step repeats the number: start(3) with lastShown 1
  // reads 3, 3, 2, 1 and hides on the fourth step.
  next_ = std::max(seconds, options_.lastShown);
  shown_ = next_;
  digits_.setText(base::fill("%s", shown_));
  setVisible(true);
  if (hand_) {
    hand_->run(forever(sequence(rotateTo(kSwingLeg, kSwingDegrees), rotateTo(kSwingLeg, -kSwingDegrees))), kSwing);
  }
  run(forever(sequence(delay(1s), call([this] { step(); }))), kTick);
}

// The clock stays visible until the next step finds next_ too low and hides it.
void BettingClock::stop() { next_ = options_.lastShown - 1; }

void BettingClock::step() {
  if (next_ < options_.lastShown) return hide();
  // Equality starts the shake just once, and a countdown begun below warnFrom does not shake; the
  // sound plays at each step from warnFrom down.
  if (next_ == options_.warnFrom && !shakeFrames_.empty()) {
    face_.run(forever(animate(shakeFrames_, options_.shake.perFrame)), kShake);
    shaking_ = true;
  }
  if (options_.warns && next_ <= options_.warnFrom) qv().sound.playSound(Audio::DICE_TIMEWARNING);
  shown_ = next_--;
  digits_.setText(base::fill("%s", shown_));
}

void BettingClock::hide() {
  stopAction(kTick);
  face_.stopAction(kShake);
  shaking_ = false;
  if (!shakeFrames_.empty()) face_.setPicture(shakeFrames_.front());
  if (hand_) {
    hand_->stopAction(kSwing);
    hand_->setRotation(0);
  }
  next_ = kIdle;
  setVisible(false);
}

}  // namespace room
