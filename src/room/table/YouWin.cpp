/*
 * Builds a victory banner with its light, sparkles and particles once, all hidden or stopped, and
 * replays them on each play(). Sprites move by their own actions, while `timers_` starts the later
 * parts: bursts from 0.1s, the centre at 0.3s, the sparkles at 0.8s and hide() at 4.8s. hide()
 * puts the sprites back for the next play.
 */
#include "room/table/YouWin.h"

#include "app/Services.h"
#include "base/Text.h"
#include "engine/Actions.h"
#include "engine/Animate.h"
#include "engine/Particles.h"
#include "engine/Services.h"
#include "engine/Sprite.h"
#include "ui/Audio.h"

namespace room {
namespace {

using namespace engine::actions;

// From the screen's centre.
constexpr Vec2 kBannerAt{0, 36}, kLightAt{78, 62}, kCentreAt{0, 25};
constexpr float kHiddenScale = 1.5f;
// Each burst needs a start in kBurstsStart, as play() uses one index for both.
constexpr std::array<Vec2, 3> kBurstsAt{{{-143, 69}, {143, 89}, {89, 3}}};
constexpr std::array<base::Seconds, 3> kBurstsStart{0.1s, 0.5s, 0.9s};
constexpr base::Seconds kZoom = 0.3s, kSparklesAfter = 0.5s, kHideAfter = 4.5s, kSparkleFrame = 0.1s;
constexpr int kSparkleFrames = 8;
constexpr std::string_view kFramesSheet = "image/pokdengroom/pok_win_img.sheet";
constexpr std::string_view kBanner = "image/pokdengroom/you_win.png", kLight = "image/pokdengroom/win_light.png";

// These are screen points used as child positions, so the node belongs at the scene's origin.
Vec2 fromCentre(Vec2 offset) { return engine::screen().center() + offset; }

}  // namespace

YouWin::YouWin(std::string_view name)
    : frames_(kFramesSheet),
      light_(add<Sprite>({.at = fromCentre(kLightAt), .visible = false}, kLight)),
      banner_(add<Sprite>(
          {.at = fromCentre(kBannerAt), .scale = kHiddenScale, .name = std::string(name), .visible = false}, kBanner)),
      sparkles_(add<Sprite>({.at = fromCentre(kBannerAt), .name = std::string(name) + ".sparkles", .visible = false},
                            "#pok_win_01.png")),
      centre_(add<engine::Particles>({.at = fromCentre(kCentreAt), .name = std::string(name) + ".centre"},
                                     "image/pokdengroom/particles.particles")) {
  for (const Vec2 at : kBurstsAt) {
    bursts_.push_back(
        &add<engine::Particles>({.at = fromCentre(at)}, "image/popup/smallslot/you_win_particle.particles"));
    // Keeps the emitters quiet until play() restarts them.
    bursts_.back()->stop();
  }
  centre_.stop();
}

void YouWin::play() {
  qv().sound.playSound(Audio::VICTORY);
  banner_.stopAllActions();
  banner_.setVisible(true);
  // Zooms down from the 1.5 that the constructor or hide() left; play() does not set the scale
  // itself.
  banner_.run(scaleTo(kZoom, 1).eased(backOut));
  light_.stopAllActions();
  light_.setVisible(true);
  light_.setScale(0.6f);
  light_.setOpacity(255);
  // Only the first round grows, from 0.6, since the loop never sets the scale back. Later rounds
  // just fade in and out, with the light dark for 0.4 + 0.5 = 0.9s between them.
  light_.run(forever(sequence(scaleTo(0.5s, 1).eased(backOut), fadeIn(0.5s), fadeOut(0.5s), delay(0.4s))));
  for (std::size_t burst = 0; burst < bursts_.size(); ++burst)
    timers_.delayCall(kBurstsStart[burst], [this, burst] { bursts_[burst]->restart(); });
  // What follows the banner's zoom belongs to the banner: a table cleared before then shows none of it.
  timers_.delayCall(kZoom, [this] {
    if (banner_.isVisible()) centre_.restart();
  });
  timers_.delayCall(kZoom + kSparklesAfter, [this] {
    // hide() does not cancel the timers, so this one may still fire after it.
    if (!banner_.isVisible()) return;
    std::vector<Picture> frames;
    // The name has a fixed 0 before the number, which suits frames 1 to 9 only.
    for (int frame = 1; frame <= kSparkleFrames; ++frame) frames.emplace_back(base::fill("#pok_win_0%s.png", frame));
    sparkles_.setVisible(true);
    // Eight frames of 0.1s end 1.6s after play(), well before hide().
    sparkles_.run(sequence(animate(std::move(frames), kSparkleFrame), vanish()));
  });
  timers_.delayCall(kZoom + kHideAfter, [this] { hide(); });
}

// The three bursts live out their lives.
void YouWin::hide() {
  banner_.stopAllActions();
  banner_.setVisible(false);
  // Needed for the next play(), which would otherwise start at full size and show no zoom.
  banner_.setScale(kHiddenScale);
  sparkles_.stopAllActions();
  sparkles_.setVisible(false);
  light_.stopAllActions();
  light_.setVisible(false);
  centre_.stop();
}

}  // namespace room
