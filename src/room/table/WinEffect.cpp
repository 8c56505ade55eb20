#include "room/table/WinEffect.h"

#include "engine/Actions.h"
#include "engine/Particles.h"
#include "engine/Sprite.h"

namespace room {
namespace {

using namespace engine::actions;

constexpr std::string_view PokDeng_star = "image/pokdengroom/star.particles";
constexpr std::string_view PokDeng_winner_partical = "image/pokdengroom/winner_partical.particles";
constexpr std::string_view PokDeng_result_light = "image/pokdengroom/result_light.particles";
constexpr std::string_view PokDeng_winner_bg = "image/pokdengroom/winner_bg.png";
constexpr std::string_view PokDeng_winner = "platform/image/pokdengroom/winner.png";

struct Burst {
  std::string_view effect;
  base::Seconds start;
  Vec2 at;
};
constexpr Burst kBursts[] = {{PokDeng_star, 0s},
                             {PokDeng_winner_partical, 0s},
                             {PokDeng_result_light, 0s, {0, -40}},
                             {PokDeng_star, 0.5s},
                             {PokDeng_star, 1s}};

}  // namespace

WinEffect::WinEffect() {
  for (const Burst& burst : kBursts) {
    run(sequence(delay(burst.start), call([this, &burst] { add<engine::Particles>({.at = burst.at}, burst.effect); })));
  }
  add<Sprite>({}, PokDeng_winner_bg)
      .run(sequence(scaleTo(0.4s, 1.04f), scaleTo(0.6s, 0.96f), scaleTo(0.6s, 1.04f), scaleTo(0.4s, 1),
                    call([this] { removeFromParent(); })));
  add<Sprite>({.z = 1}, PokDeng_winner);
}

}  // namespace room
