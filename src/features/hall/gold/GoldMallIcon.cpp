/*
 * Draws a tappable icon that opens the gold mall and animates itself without end. The constructor
 * starts the whole loop: in each round the coin turns, then sets off both stars, and the closing
 * delay outlasts them.
 */
#include "features/hall/gold/GoldMallIcon.h"

#include "app/Routes.h"
#include "app/Services.h"
#include "engine/Actions.h"
#include "engine/Animate.h"
#include "engine/Sprite.h"
#include "ui/PressTint.h"
#include "ui/Res.h"

namespace hall {
namespace {

using namespace engine::actions;
using engine::numberedFrames;
using ui::Sprite;
using ui::Vec2;

constexpr ui::Size kSize{108, 104};
constexpr Vec2 kCoinAt{54, 63}, kCaptionAt{54, 14}, kFirstStarAt{32, 84}, kSecondStarAt{78, 46};
constexpr std::string_view kCoinFrame = "#gold_rotate%s.png";
constexpr int kRestingFrame = 10;
constexpr base::Seconds kSlowFrame = 1.3s / 23, kFastFrame = 0.026s;
constexpr base::Seconds kFirstStarWait = 0.2s, kSecondStarWait = 1.1s, kStarStep = 0.3s, kRest = 1.5s;

// The star is created at scale 0, so it grows only in the first round. After that it stays at
// scale 1 and appears by fading alone.
void playStarAnimation(ui::Node& star, base::Seconds wait) {
  star.run(sequence(delay(wait), scaleTo(kStarStep, 1), fadeIn(kStarStep), fadeOut(kStarStep)));
}

}  // namespace

GoldMallIcon::GoldMallIcon() : Node(kSize) {
  setAnchor(ui::anchors::kCenter);
  ui::onTapWithTint(*this, [] { qv().routes.openGoldMall(); });
  auto& coin = add<Sprite>({.at = kCoinAt}, base::fill(kCoinFrame, kRestingFrame));
  add<Sprite>({.at = kCaptionAt}, Res::lobby_gold_exchange_text);
  auto& first = add<Sprite>({.at = kFirstStarAt, .scale = 0}, Res::lobby_gold_star1);
  auto& second = add<Sprite>({.at = kSecondStarAt, .scale = 0}, Res::lobby_gold_star2);

  coin.run(forever(sequence(animate(numberedFrames(kCoinFrame, 1, 3), kSlowFrame),
                            animate(numberedFrames(kCoinFrame, 4, 6), kFastFrame),
                            animate({coin.picture()}, kSlowFrame), call([&first, &second] {
                              // The stars run on their own and do not hold up the coin, so the
                              // delay below covers them: the second star ends after 1.1 + 3 * 0.3
                              // = 2 s, and 1.5 s of rest follow.
                              playStarAnimation(first, kFirstStarWait);
                              playStarAnimation(second, kSecondStarWait);
                            }),
                            delay(kSecondStarWait + 3 * kStarStep + kRest))));
}

}  // namespace hall
