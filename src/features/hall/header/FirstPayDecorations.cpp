/*
 * Adds twinkling stars and a discount badge that hops, flashes and starts over. The badge's own
 * action sets the rhythm and calls for a short-lived flash sprite once in each round.
 */
#include "features/hall/header/FirstPayDecorations.h"

#include "engine/Actions.h"
#include "engine/Animate.h"
#include "ui/Res.h"
#include "ui/Twinkle.h"

namespace hall {
namespace {

using namespace engine::actions;
using engine::Sprite;
using engine::Vec2;

constexpr ui::Twinkling kStars[] = {{{-36, 30}, 0.7s, 1, 0.7s},
                                    {{34, -4}, 0.3s, 1, 0.6s},
                                    {{-8, 48}, 1.3s, 0.5f, 0.6s},
                                    {{-30, -12}, 1.8s, 0.5f, 0.6s}};
constexpr Vec2 kBadgeAt{42, 48}, kDip{0, -10};
constexpr int kHops = 2, kFlashFrames = 12;
constexpr base::Seconds kBeforeHops = 2s, kHalfHop = 0.2s, kBeforeFlash = 0.5s, kFlashFrameTime = 1.0s / 30;

}  // namespace

FirstPayDecorations::FirstPayDecorations() {
  for (const ui::Twinkling& star : kStars) add<ui::Twinkle>({}, Res::Hall_firstpay_star, star);

  // The frames are looked up once and kept in the lambda. Each flash is a new sprite that removes
  // itself after 12 / 30 = 0.4 s, so none pile up.
  const auto playFirstpayDazhi = [this, frames = engine::numberedFrames("#firstpay_dazhe_%s.png", 1, kFlashFrames)] {
    add<Sprite>({.at = kBadgeAt}, frames.front()).run(sequence(animate(frames, kFlashFrameTime), removeSelf()));
  };
  auto hop = sequence(moveTo(kHalfHop, kBadgeAt + kDip).eased(sineIn), moveTo(kHalfHop, kBadgeAt).eased(sineOut));
  // The call does not wait for the flash, which plays during the first 0.4 s of the next round's 2
  // s delay.
  add<Sprite>({.at = kBadgeAt}, Res::Hall_firstpay_dazhe)
      .run(forever(
          sequence(delay(kBeforeHops), repeat(std::move(hop), kHops), delay(kBeforeFlash), call(playFirstpayDazhi))));
}

}  // namespace hall
