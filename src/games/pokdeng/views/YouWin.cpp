/*
 * Plays the winner's banner with its light, bursts and sparkles from one call. The nodes are built
 * once and kept hidden or stopped; play() starts the banner and the light at once and the rest
 * through timers_. Its last timer calls hide(), which puts the banner back as the next play()
 * needs it.
 */
#include "games/pokdeng/views/YouWin.h"

#include "app/Services.h"
#include "base/Text.h"
#include "engine/Actions.h"
#include "engine/Animate.h"
#include "engine/Particles.h"
#include "engine/Sprite.h"
#include "games/pokdeng/PokDengRes.h"
#include "games/pokdeng/RoomViewPosition.h"
#include "ui/Audio.h"

namespace pokdeng {
namespace {

using namespace engine::actions;

constexpr Vec2 kBannerAt{0, 36}, kLightAt{40, 30};
constexpr float kHiddenScale = 1.5f;
// play() takes each burst's start from the second array by the burst's index, so both need the
// same length.
constexpr std::array<Vec2, 3> kBurstsAt{{{-170, 20}, {170, 20}, {0, 70}}};
constexpr std::array<base::Seconds, 3> kBurstsStart{0.1s, 0.5s, 0.9s};
constexpr base::Seconds kZoom = 0.3s, kSparklesAfter = 0.5s, kHideAfter = 4.5s, kSparkleFrame = 0.1s;
constexpr int kSparkleFrames = 8;

}  // namespace

// Members are built in the header's order, so the sheet in frames_ is there before the sprites are
// made.
YouWin::YouWin()
    : frames_(PokDengRes::kWinFramesSheet),
      light_(add<Sprite>({.at = RoomViewPosition::fromCentre(kBannerAt + kLightAt), .visible = false},
                         PokDengRes::PokDeng_win_light)),
      banner_(add<Sprite>({.at = RoomViewPosition::fromCentre(kBannerAt),
                           .scale = kHiddenScale,
                           .name = "pokdeng.youWin",
                           .visible = false},
                          PokDengRes::PokDeng_youwin)),
      sparkles_(add<Sprite>({.at = RoomViewPosition::fromCentre(kBannerAt), .visible = false}, "#pok_win_01.png")),
      centre_(add<engine::Particles>({.at = RoomViewPosition::fromCentre(kBannerAt)},
                                     "image/pokdengroom/particles.particles")) {
  for (const Vec2 at : kBurstsAt) {
    bursts_.push_back(&add<engine::Particles>({.at = RoomViewPosition::fromCentre(kBannerAt + at)},
                                              "image/popup/smallslot/you_win_particle.particles"));
    bursts_.back()->stop();
  }
  centre_.stop();
}

void YouWin::play() {
  qv().sound.playSound(Audio::VICTORY);
  banner_.stopAllActions();
  banner_.setVisible(true);
  // Zooms from the 1.5 that the constructor or hide() has set, as play() sets no starting scale.
  banner_.run(scaleTo(kZoom, 1).eased(backOut));
  light_.stopAllActions();
  light_.setVisible(true);
  light_.setScale(0.6f);
  light_.setOpacity(0);
  // One round takes 1.4 s: 0.5 s in, 0.5 s out and 0.4 s dark. It has no end of its own, so hide()
  // must stop it.
  light_.run(forever(sequence(spawn(scaleTo(0.5s, 1).eased(backOut), fadeIn(0.5s)), fadeOut(0.5s), delay(0.4s))));
  for (std::size_t burst = 0; burst < bursts_.size(); ++burst)
    timers_.delayCall(kBurstsStart[burst], [this, burst] { bursts_[burst]->restart(); });
  timers_.delayCall(kZoom, [this] { centre_.restart(); });
  timers_.delayCall(kZoom + kSparklesAfter, [this] {
    std::vector<Picture> frames;
    // The name holds a fixed 0 before the number, which suits one digit only. The eight frames run
    // from 0.8 s to 1.6 s after the start.
    for (int frame = 1; frame <= kSparkleFrames; ++frame) frames.emplace_back(base::fill("#pok_win_0%s.png", frame));
    sparkles_.setVisible(true);
    sparkles_.run(sequence(animate(std::move(frames), kSparkleFrame), vanish()));
  });
  timers_.delayCall(kZoom + kHideAfter, [this] { hide(); });
}

// The three bursts live out their lives.
void YouWin::hide() {
  banner_.stopAllActions();
  banner_.setVisible(false);
  banner_.setScale(kHiddenScale);
  sparkles_.stopAllActions();
  sparkles_.setVisible(false);
  light_.stopAllActions();
  light_.setVisible(false);
  centre_.stop();
}

}  // namespace pokdeng
