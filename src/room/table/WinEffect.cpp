/*
 * Plays a whole win from its constructor: the bursts and the halo start at once, further stars
 * follow by delay, and the plate's swelling sets how long it all lasts. When the plate is done,
 * the node takes itself and its children away.
 */
#include "room/table/WinEffect.h"

#include "engine/Actions.h"
#include "engine/Particles.h"
#include "engine/Sprite.h"
#include "room/turns/TurnsRes.h"

namespace room {
namespace {

using namespace engine::actions;

constexpr float kSwollen = 1.04f, kShrunk = 0.96f;

}  // namespace

// The swell adds up to 2s, so the extra stars at 0.5s and 1s fall within it.
const WinArt kCardWin{.plate = "image/pokdengroom/winner_bg.png",
                      .badge = "platform/image/pokdengroom/winner.png",
                      .stars = "image/pokdengroom/star.particles",
                      .sparks = "image/pokdengroom/winner_partical.particles",
                      .light = "image/pokdengroom/result_light.particles",
                      .moreStars = {0.5s, 1s},
                      .swell = {0.4s, 0.6s, 0.6s, 0.4s}};

const WinArt kDominoWin{.plate = TurnsRes::Gaple_winner_bg,
                        .badge = TurnsRes::Gaple_winner,
                        .stars = TurnsRes::Gpale_star,
                        .sparks = TurnsRes::Gaple_winner_partical,
                        .light = TurnsRes::Gaple_result_light,
                        .halo = TurnsRes::Gaple_room_circle2,
                        .swell = {0.5s, 1s, 1s, 0.5s}};

WinEffect::WinEffect(const WinArt& art) {
  // Bursts lie above the plate by z, although the first ones are added before it.
  const auto burst = [this](std::string_view effect, Vec2 at = {}) {
    add<engine::Particles>({.at = at, .z = 1}, effect);
  };
  const auto& [larger, smaller, again, back] = art.swell;
  // One full turn takes the sum of the four swells, 3s for kDominoWin.
  if (art.halo) add<Sprite>({.z = -1}, *art.halo).run(rotateBy(larger + smaller + again + back, 360));
  burst(art.stars);
  burst(art.sparks);
  burst(art.light, art.lightAt);
  for (const base::Seconds start : art.moreStars) {
    // The lambda copies `burst` and the name, as the constructor's locals are gone when it runs. A
    // start later than the swell's end never fires, because the node has left by then.
    run(sequence(delay(start), call([burst, stars = art.stars] { burst(stars); })));
  }
  auto& plate = add<Sprite>({}, art.plate);
  plate.add<Sprite>({.at = plate.center()}, art.badge);
  // The action runs on the plate but removes the whole effect.
  plate.run(sequence(scaleTo(larger, kSwollen), scaleTo(smaller, kShrunk), scaleTo(again, kSwollen), scaleTo(back, 1),
                     call([this] { removeFromParent(); })));
}

}  // namespace room
