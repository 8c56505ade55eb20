/*
 * Plays an endless firework: after a first wait the sprite appears small, grows while fading for 1
 * second, is reset and rests for 3.5 seconds, so a cycle lasts 4.5.
 */
#include "app/Firework.h"

#include "base/Text.h"
#include "engine/Actions.h"

namespace app {
namespace {

using namespace engine::actions;

constexpr float kSparkScale = 0.3f, kBurstScale = 1.3f;
constexpr base::Seconds kBurstTime = 1s, kPause = 3.5s;

}  // namespace

Firework::Firework(int number, base::Seconds firstWait) : Sprite(base::fill("image/login/firework%d.png", number)) {
  reload();
  run(sequence(vanish(), delay(firstWait), call([this] { playFireWorkAnim(); })));
}

void Firework::playFireWorkAnim() {
  run(forever(sequence(appear(), spawn(scaleTo(kBurstTime, kBurstScale), fadeOut(kBurstTime)),
                       call([this] { reload(); }), delay(kPause))));
}

// Undoes what a burst leaves behind, the large scale and an opacity of 0. Hiding comes first, so
// the reset is not seen.
void Firework::reload() {
  setVisible(false);
  setScale(kSparkScale);
  setOpacity(255);
}

}  // namespace app
