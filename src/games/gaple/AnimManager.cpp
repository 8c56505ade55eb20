#include "games/gaple/AnimManager.h"

#include "engine/Actions.h"
#include "engine/Animate.h"
#include "engine/Sprite.h"
#include "games/gaple/DiceRes.h"
#include "room/turns/SeatEffects.h"
#include "ui/Audio.h"
#include "ui/Services.h"

namespace gaple {
namespace {

using namespace engine::actions;
using namespace DiceRes;

constexpr int kCoins = 4, kBurstFrames = 5;
constexpr base::Seconds kCoinGap = 0.1s, kCoinFade = 0.1s, kFlight = 1s, kGlowLingers = 1.2s;
constexpr base::Seconds kBurstFrame = 0.2s, kPassShown = 1.5s;
constexpr std::string_view kLargeBurst = "#gaple_coin_small_%s.png", kSmallBurst = "#gaple_coin_small1_%s.png";
constexpr Vec2 kPassLabel{0, 10};

}  // namespace

void AnimManager::playAnim(Vec2 from, Vec2 to, Burst burst) {
  ui::kit().sound.playSound(Audio::GAPLE_CHIPSFLY);
  for (int index = 1; index <= kCoins; ++index) {
    const Burst own = index == 1 ? burst : Burst::none;
    auto& coin = layer_.add<Sprite>({.at = from}, Gaple_room_coin);
    coin.setOpacity(0);
    coin.run(sequence(delay(kCoinGap * index), fadeIn(kCoinFade), moveTo(kFlight, to), call([this, to, own] {
                        if (own != Burst::none) room::playParticles(layer_, Gaple_coin_particle, to);
                      }),
                      removeSelf()));

    auto& glow = layer_.add<Sprite>({.at = from}, Gaple_coin_light);
    glow.setOpacity(0);
    glow.run(sequence(delay(kCoinGap * index + kCoinFade), spawn(moveTo(kFlight, to), fadeIn(kFlight)),
                      delay(index == 1 ? kGlowLingers : 0s), call([this, to, own] { playGapleCoinSmall(to, own); }),
                      removeSelf()));
  }
}

void AnimManager::playGapleCoinSmall(Vec2 at, Burst burst) {
  if (burst == Burst::none) return;
  const auto frames = engine::numberedFrames(burst == Burst::large ? kLargeBurst : kSmallBurst, 1, kBurstFrames);
  layer_.add<Sprite>({.at = at}, frames.front()).run(sequence(animate(frames, kBurstFrame), removeSelf()));
}

void AnimManager::winAnim(Vec2 seat) { room::winAnim(layer_, seat); }

void AnimManager::playPass(Vec2 at, app::Const::Direction side) {
  auto& bubble = layer_.add<Sprite>({.at = at, .name = "gaple.passBubble"}, Gaple_room_pass_bg);
  bubble.setFlippedX(side == app::Const::DIRECTION_RIGHT);
  bubble.add<Sprite>({.at = bubble.center() + kPassLabel}, Gaple_room_pass);
  bubble.run(sequence(delay(kPassShown), removeSelf()));
}

}  // namespace gaple
