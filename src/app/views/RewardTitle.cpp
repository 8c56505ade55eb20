/*
 * Plays a title in a chain of steps: the words drop, a bright copy flashes, a streak sweeps
 * across, then particles and stars appear. Each step is started by a call in the sequence of the
 * one before, so a longer duration delays all that follows. The banner unfolds beside this chain
 * and nothing waits for it.
 */
#include "app/views/RewardTitle.h"

#include <algorithm>

#include "core/Services.h"
#include "engine/Actions.h"
#include "engine/Animate.h"
#include "engine/Particles.h"
#include "engine/Sprite.h"
#include "ui/Res.h"
#include "ui/Twinkle.h"

namespace app {
namespace {

using namespace engine::actions;
using ui::Sprite;

constexpr base::Seconds kBannerStep = 0.12s, kDrop = 0.13s, kFlash = 0.2s, kSweep = 0.4s;
constexpr ui::Vec2 kWordsAt{0, 8}, kParticlesAt{0, 50};
constexpr std::string_view kSweepFrames = "#reward_light_hor_%s.png";
constexpr std::string_view kParticles = "image/pokdengroom/particles.particles";

constexpr ui::Twinkling kStars[] = {{.at = {-172, 32}, .wait = 0.7s, .scale = 1, .time = 0.7s, .opacity = 0},
                                    {.at = {64, 42}, .wait = 0.3s, .scale = 1, .time = 0.6s, .opacity = 0},
                                    {.at = {186, -12}, .wait = 1.1s, .scale = 1, .time = 0.6s, .opacity = 0}};

}  // namespace

RewardTitle::RewardTitle(std::optional<int> sweepFrames) : sweepFrames_(sweepFrames) {
  auto& banner = add<Sprite>({}, Res::pop_banner);
  banner.setScale(0, 1);
  // The width overshoots to 1.1 and 0.9 before it settles after 0.36 s; the words have landed by
  // then, at 0.13 s.
  banner.run(sequence(scaleTo(kBannerStep, 1.1f, 1), scaleTo(kBannerStep, 0.9f, 1), scaleTo(kBannerStep, 1, 1)));
  auto& words = add<Sprite>({.at = kWordsAt, .scale = 2}, Res::get_reward_title);
  words.run(sequence(scaleTo(kDrop, 1), call([this] { flash(); })));
}

void RewardTitle::flash() {
  add<Sprite>({.at = kWordsAt}, Res::get_reward_title_bright)
      .run(sequence(spawn(scaleTo(kFlash, 1.3f), fadeTo(kFlash, 5)), call([this] { sweep(); }), removeSelf()));
}

void RewardTitle::sweep() {
  // A count given to the constructor wins over the style's. At least one frame is kept because
  // kSweep is divided by it: 8 frames last 0.05 s each, 0.4 s together.
  const int frames =
      std::max(1, sweepFrames_.value_or(poker::services().style.getAttr("GetRewardPop", "FRAMECOUNT").asInt()));
  add<Sprite>({.at = kWordsAt})
      .run(sequence(animate(engine::numberedFrames(kSweepFrames, 1, frames), kSweep / frames),
                    call([this] { twinkle(); }), removeSelf()));
}

void RewardTitle::twinkle() {
  // The negative z puts the particles behind the banner and the words.
  add<engine::Particles>({.at = kParticlesAt, .z = -1}, kParticles);
  for (const ui::Twinkling& star : kStars) add<ui::Twinkle>({}, Res::get_reward_star, star);
}

}  // namespace app
