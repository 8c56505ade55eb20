/*
 * Plays an endless show on the activity icon: particles start, the lid rises, shakes and sinks,
 * then the particles stop and a blink follows. The lid's action drives all of it, starting the
 * other effects through calls in its sequence.
 */
#include "features/hall/header/ActivityDecorations.h"

#include "engine/Actions.h"
#include "engine/Particles.h"
#include "engine/Sprite.h"
#include "ui/Res.h"

namespace hall {
namespace {

using namespace engine::actions;
using engine::Particles;
using engine::Sprite;
using engine::Vec2;

constexpr Vec2 kTextAt{0, -38}, kOrbAt{0, 11}, kTopAt{0, 20}, kLift{0, 11};
constexpr float kBlinkScale = 1.3f, kShakeAngle = 5;
constexpr int kShakes = 4;
constexpr base::Seconds kLiftTime = 0.38s, kShakeTime = 0.04s, kHold = 0.3s, kBlinkTime = 0.9s, kRest = 3s;

}  // namespace

ActivityDecorations::ActivityDecorations() {
  add<Sprite>({.at = kTextAt}, Res::hall_activity_text);
  add<Sprite>({.at = kTopAt}, Res::hall_activity_light1);
  auto& top = add<Sprite>({.at = kTopAt}, Res::hall_activity_top);
  const std::array effects{&add<Particles>({.at = kOrbAt}, Res::hall_activity_lightlist),
                           &add<Particles>({.at = kOrbAt}, Res::hall_activity_starlist)};
  auto& blink = add<Sprite>({.at = kOrbAt, .scale = kBlinkScale}, Res::hall_activity_blink);
  blink.setOpacity(0);

  // The pointers are captured by value because the actions keep this lambda after the constructor
  // has returned and its local array is gone.
  const auto sparkle = [effects](bool on) {
    for (Particles* effect : effects) {
      on ? effect->restart() : effect->stop();
      effect->setVisible(on);
    }
  };
  // The turns of 5, -10 and 5 degrees add up to zero, so repeated shakes leave the lid straight.
  auto shake = sequence(rotateBy(kShakeTime, kShakeAngle), rotateBy(2 * kShakeTime, -2 * kShakeAngle),
                        rotateBy(kShakeTime, kShakeAngle));
  // The movement takes 0.38 + 4 * 0.16 + 0.3 + 0.38 = 1.7 s. The blink needs 1.8 s and so ends
  // within the 3 s of rest.
  top.run(forever(sequence(call([sparkle] { sparkle(true); }), moveTo(kLiftTime, kTopAt + kLift),
                           repeat(std::move(shake), kShakes), delay(kHold), moveTo(kLiftTime, kTopAt),
                           call([sparkle, &blink] {
                             sparkle(false);
                             blink.run(sequence(fadeIn(kBlinkTime), fadeOut(kBlinkTime)));
                           }),
                           delay(kRest))));
}

}  // namespace hall
