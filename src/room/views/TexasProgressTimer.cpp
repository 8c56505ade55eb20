/*
 * Runs a turn by the clock: startCountDown works out when the ring was empty, and update derives
 * the percentage from that moment until it is full. setProgress picks the picture and plays the
 * knock, which startCountDown arms only for the own player.
 */
#include "room/views/TexasProgressTimer.h"

#include "platform/Clock.h"
#include "room/TableBalance.h"
#include "ui/Audio.h"
#include "ui/Res.h"
#include "ui/Services.h"

namespace room {
namespace {

constexpr float kHalf = 50, kLate = 75, kFull = 100;

}  // namespace

TexasProgressTimer::TexasProgressTimer(float scale) : ProgressTimer(Res::Common_texas_timer) {
  setScale(scale);
  setVisible(false);
}

void TexasProgressTimer::startCountDown(base::Seconds time, base::Seconds remaining, int uid) {
  knockIsDue_ = uid == ownUid();
  setProgress(0);
  if (time <= 0s) return stopCountDown();
  time_ = time;
  // With 20 s in all and 5 s remaining, the ring was empty 15 s ago, so the first update shows
  // about 75 percent.
  emptyAt_ = ui::kit().clock.now() - (time - remaining);
  setUpdating(true);
  setVisible(true);
}

void TexasProgressTimer::setProgress(float percent) {
  const std::string_view image = percent > kLate   ? Res::Common_texas_timer_2
                                 : percent > kHalf ? Res::Common_texas_timer_1
                                                   : Res::Common_texas_timer;
  if (picture().name() != image) setPicture(image);
  setPercentage(percent);
  // The flag is cleared only past one half, so a turn that starts later than that knocks at its
  // first update.
  if (percent > kHalf && std::exchange(knockIsDue_, false)) ui::kit().sound.playSound(Audio::TAP_TABLE);
}

void TexasProgressTimer::stopCountDown() {
  setUpdating(false);
  setVisible(false);
}

void TexasProgressTimer::update(base::Seconds) {
  const auto percent = static_cast<float>((ui::kit().clock.now() - emptyAt_) / time_) * kFull;
  setProgress(percent);
  if (percent >= kFull) stopCountDown();
}

}  // namespace room
