/*
 * Builds a burst of light entirely in the constructor and needs no further calls. The three glows
 * stay as long as the node does, two of them turning, while the rays and circles each run one
 * sequence and remove themselves.
 */
#include "app/views/RewardBurst.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Actions.h"
#include "engine/Services.h"
#include "engine/Sprite.h"
#include "ui/Res.h"

namespace app {
namespace {

using namespace engine::actions;
using ui::Sprite;

constexpr base::Seconds kBottomGlowTurn = 25s, kMiddleGlowTurn = 35s;
constexpr float kRayAngles[] = {35, 57, 101, 139, 164, 176, 216, 245, 260, 289, 308, 321};
constexpr float kRayGrowth = 3;

struct Circle {
  std::string_view picture;
  float opacity, scale, lastOpacity, lastScale;
  base::Seconds duration;
};
constexpr Circle kCircles[] = {{Res::get_reward_light_circle1, 28, 1.25f, 28, 2.5f, 0.7s},
                               {Res::get_reward_light_circle2, 70, 0.7f, 10, 2.2f, 1s},
                               {Res::get_reward_light_circle2, 150, 0.5f, 10, 1.6f, 1.5s}};

// The float divisor keeps the fraction: 4 gives 0.4, where whole-number division would give 0.
float tenths(int least, int most) { return engine::services().random.between(least, most) / 10.f; }

// A screen's height or width away, whichever the ray reaches first.
ui::Vec2 endOfRay(float degrees) {
  const float radians = degrees * std::numbers::pi_v<float> / 180;
  // Sine goes to x and cosine to y because 0 degrees points up and angles grow clockwise, as in
  // the sprite's rotation; 90 degrees gives (1, 0).
  const ui::Vec2 way{std::sin(radians), std::cos(radians)};
  const ui::Size screen = engine::screen().size;
  // On a screen of 1280 x 720, 35 degrees gives about 2232 by width and 879 by height, so the ray
  // travels 879. Near an upright angle the width's quotient grows huge and the height's decides.
  return way * std::min(screen.width / std::abs(way.x), screen.height / std::abs(way.y));
}

}  // namespace

RewardBurst::RewardBurst() {
  addGlows();
  for (const float degrees : kRayAngles) addRay(degrees);
  addCircles();
}

void RewardBurst::addGlows() {
  // The two glows turn in opposite directions and at different speeds.
  add<Sprite>({}, Res::get_reward_light_bottom).run(forever(rotateBy(kBottomGlowTurn, -360)));
  add<Sprite>({}, Res::get_reward_light_mid).run(forever(rotateBy(kMiddleGlowTurn, 360)));
  add<Sprite>({}, Res::get_reward_light_top);
}

void RewardBurst::addRay(float degrees) {
  const float length = tenths(4, 7);
  const base::Seconds wait(tenths(0, 3)), flight(tenths(4, 7));
  // Hidden until its random wait is over, so that it does not stand still at the centre before it
  // flies.
  auto& ray = add<Sprite>({.anchor = ui::anchors::kBottom, .visible = false}, Res::get_reward_light);
  ray.setRotation(degrees);
  ray.setScale(1, length);
  // Flight and growth share one duration: a ray of length 0.5 reaches 3.5 just as it arrives.
  ray.run(sequence(delay(wait), appear(),
                   spawn(moveTo(flight, endOfRay(degrees)), scaleTo(flight, 1, length + kRayGrowth)), removeSelf()));
}

void RewardBurst::addCircles() {
  for (const Circle& circle : kCircles) {
    auto& sprite = add<Sprite>({.scale = circle.scale}, circle.picture);
    sprite.setOpacity(circle.opacity);
    sprite.run(sequence(spawn(scaleTo(circle.duration, circle.lastScale), fadeTo(circle.duration, circle.lastOpacity)),
                        removeSelf()));
  }
}

}  // namespace app
