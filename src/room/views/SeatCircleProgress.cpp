/*
 * Fills a ring by the wall clock, so slow frames do not stretch a turn. startCountDown sets the
 * start time and switches updates on; each update works out the percentage anew, passes it to
 * setProgress and calls the callbacks due at that point. At 100 percent it ends through
 * stopCountDown, as a stop from outside does.
 */
#include "room/views/SeatCircleProgress.h"

#include <algorithm>
#include <array>

#include "engine/Actions.h"
#include "engine/ProgressTimer.h"
#include "engine/Services.h"

namespace room {
namespace {

struct Band {
  double from;
  Color color;
  base::Seconds tintTime;
};

constexpr std::array<Band, 3> kBands{{{0, {75, 253, 85}, 0s}, {33, {255, 235, 30}, 1.4s}, {65, {254, 61, 41}, 2s}}};
constexpr double kClickFrom = 50, kClickUntil = 55, kHurryFrom = 75, kFull = 100;
constexpr float kTrackOpacity = 150;

// The last band whose start has been reached: 40 gives band 1, and 65 already gives band 2.
std::size_t bandOf(double percent) {
  std::size_t band = 0;
  while (band + 1 < kBands.size() && percent >= kBands[band + 1].from) ++band;
  return band;
}

// By value: the callback may replace itself.
void callIfSet(SeatCircleProgress::Callback callback) {
  if (callback) callback();
}

}  // namespace

SeatCircleProgress::SeatCircleProgress(float scale, Picture image)
    : ring_(add<engine::ProgressTimer>({.scale = scale, .visible = false}, std::move(image))) {
  setColor(kBands.front().color);
}

// As a child of the ring, the track is hidden whenever the ring is.
void SeatCircleProgress::addTrack() {
  ring_.add<Sprite>({.at = ring_.center(), .z = -1}, ring_.picture()).setOpacity(kTrackOpacity);
}

void SeatCircleProgress::startCountDown(base::Seconds time) { startCountDown(time, time); }

void SeatCircleProgress::startCountDown(base::Seconds time, base::Seconds left) {
  const bool counts = time > 0s && left > 0s;
  // With 20 s in all and 5 s left, 15 s are gone and the ring starts at 75 percent. More time left
  // than the whole counts as the whole.
  const base::Seconds gone = counts ? time - std::min(left, time) : 0s;
  setProgress(0);
  if (counts) setProgress(gone / time * kFull);
  countTime_ = time;
  startTime_ = engine::services().clock.wallTime() - gone;
  ring_.setVisible(counts);
  setUpdating(counts);
}

void SeatCircleProgress::stopCountDown() {
  setUpdating(false);
  setProgress(0);
  ring_.setVisible(false);
  // Comes last, so that the callback can start a new count without it being stopped here.
  callIfSet(finishCallback_);
}

bool SeatCircleProgress::isCounting() const { return ring_.isVisible(); }

void SeatCircleProgress::nameRing(const std::string& name) { ring_.setName(name); }

void SeatCircleProgress::update(base::Seconds /*elapsed*/) {
  const double percent = (engine::services().clock.wallTime() - startTime_) / countTime_ * kFull;
  if (percent >= kFull) return stopCountDown();
  setProgress(percent);
  if (percent >= kHurryFrom) callIfSet(shakeCallback_);
  if (percent >= kClickFrom && percent < kClickUntil) callIfSet(clicktableCallback_);
}

void SeatCircleProgress::setProgress(double percent) {
  ring_.setPercentage(static_cast<float>(percent));
  // Within a band the tint is left to run; starting it on every frame would keep it from
  // finishing.
  if (percent < 0 || bandOf(percent) == band_) return;
  band_ = bandOf(percent);
  const Band& band = kBands[band_];
  ring_.stopAllActions();
  if (band.tintTime == 0s) return setColor(band.color);
  ring_.run(engine::actions::tintTo(band.tintTime, band.color));
}

float SeatCircleProgress::progress() const { return ring_.percentage(); }

void SeatCircleProgress::setColor(Color color) { ring_.setTint(color); }

Color SeatCircleProgress::color() const { return ring_.tint(); }

}  // namespace room
