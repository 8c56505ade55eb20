/*
 * Shows a picture with one of two entrances, each a single action sequence started in the
 * constructor that ends by removing the banner.
 */
#include "room/anim/Banner.h"

#include "engine/Actions.h"

namespace room {
namespace {

using namespace engine::actions;

constexpr base::Seconds kPopIn = 0.8s, kPopOut = 1.2s, kLandIn = 1.2s, kLandHold = 0.8s;
constexpr Vec2 kPopRise{0, 60};
constexpr float kLandFrom = 3;

}  // namespace

// Both sequences last kShown, 0.8 + 1.2 and 1.2 + 0.8 seconds; that constant is written
// separately, so a change of these times must be matched there.
Banner::Banner(const Picture& picture, Entrance entrance) : Sprite(picture) {
  if (entrance == Entrance::pop) {
    setScale(0);
    run(sequence(scaleTo(kPopIn, 1).eased(bounceOut), spawn(fadeOut(kPopOut), moveBy(kPopOut, kPopRise)),
                 removeSelf()));
    return;
  }
  setScale(kLandFrom);
  setOpacity(0);
  run(sequence(spawn(fadeIn(kLandIn), scaleTo(kLandIn, 1).eased(bounceOut)), delay(kLandHold), removeSelf()));
}

}  // namespace room
