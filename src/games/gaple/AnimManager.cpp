/*
 * Plays the table's brief effects on one layer: flying coins with a burst where they land, the win
 * effect and the pass bubble. Flights and wins are handed to the shared room functions, while the
 * sprites made here end their action sequence with removeSelf(), so no handle to them is kept.
 */
#include "games/gaple/AnimManager.h"

#include "engine/Actions.h"
#include "engine/Animate.h"
#include "engine/Sprite.h"
#include "games/gaple/DiceRes.h"
#include "room/table/ChipFlight.h"
#include "room/turns/SeatEffects.h"
#include "ui/Audio.h"
#include "ui/Services.h"

namespace gaple {
namespace {

using namespace engine::actions;
using namespace DiceRes;

constexpr int kBurstFrames = 5;
constexpr room::ChipFlight kCoinFlight{.chip = Gaple_room_coin,
                                       .light = Gaple_coin_light,
                                       .chips = 4,
                                       .times = {.start = 0.1s, .gap = 0.1s, .flight = 1s},
                                       .fadeIn = 0.1s,
                                       .lightLingers = 1.2s};
constexpr base::Seconds kBurstFrame = 0.2s, kPassShown = 1.5s;
constexpr std::string_view kLargeBurst = "#gaple_coin_small_%s.png", kSmallBurst = "#gaple_coin_small1_%s.png";
constexpr Vec2 kPassLabel{0, 10};

}  // namespace

// The callbacks run after this call has returned, so they copy the target and the burst, and they
// need this object to be alive until then. Particles come on landing, the picture burst when the
// light goes out; Burst::none skips both.
void AnimManager::playAnim(Vec2 from, Vec2 to, Burst burst) {
  ui::kit().sound.playSound(Audio::GAPLE_CHIPSFLY);
  room::flyChips(layer_, from, to, kCoinFlight,
                 {.landed =
                      [this, to, burst] {
                        if (burst != Burst::none) room::playParticles(layer_, Gaple_coin_particle, to);
                      },
                  .lightOut = [this, to, burst] { playGapleCoinSmall(to, burst); }});
}

void AnimManager::playGapleCoinSmall(Vec2 at, Burst burst) {
  if (burst == Burst::none) return;
  // Frames 1 to 5 at 0.2 s each make a burst of one second.
  const auto frames = engine::numberedFrames(burst == Burst::large ? kLargeBurst : kSmallBurst, 1, kBurstFrames);
  layer_.add<Sprite>({.at = at}, frames.front()).run(sequence(animate(frames, kBurstFrame), removeSelf()));
}

void AnimManager::winAnim(Vec2 seat) { room::winAnim(layer_, seat); }

void AnimManager::playPass(Vec2 at, app::Const::Direction side) {
  auto& bubble = layer_.add<Sprite>({.at = at, .name = "gaple.passBubble"}, Gaple_room_pass_bg);
  bubble.setFlippedX(side == app::Const::DIRECTION_RIGHT);
  // As a child of the bubble the word goes away with it.
  bubble.add<Sprite>({.at = bubble.center() + kPassLabel}, Gaple_room_pass);
  bubble.run(sequence(delay(kPassShown), removeSelf()));
}

}  // namespace gaple
