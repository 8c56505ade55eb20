/*
 * Pulses two rings once per play(), the outer one starting as the inner reaches full size.
 */
#include "room/table/TurnLights.h"

#include "engine/Actions.h"
#include "engine/Sprite.h"

namespace room {
namespace {

using namespace engine::actions;

constexpr std::string_view head_circle_light1 = "image/commonroom/head_circle_light1.png";
constexpr std::string_view head_circle_light2 = "image/commonroom/head_circle_light2.png";
constexpr float kInnerRest = 0.8f, kOuterRest = 0.92f, kOuterGrown = 0.94f, kOuterOpacity = 127;

}  // namespace

TurnLights::TurnLights()
    : inner_(add<Sprite>({.visible = false}, head_circle_light1)),
      outer_(add<Sprite>({.visible = false}, head_circle_light2)) {}

void TurnLights::play() {
  inner_.stopAllActions();
  inner_.setScale(kInnerRest);
  // Grows for 0.2s, holds for 0.1s and shrinks for 0.4s, back to the scale it began with.
  inner_.run(sequence(appear(), scaleTo(0.2s, 1), delay(0.1s), scaleTo(0.4s, kInnerRest), vanish()));

  outer_.stopAllActions();
  outer_.setScale(kOuterRest);
  // The fade out leaves the ring at zero opacity, so each play must set it again.
  outer_.setOpacity(kOuterOpacity);
  // The first vanish() hides a ring that an interrupted play left showing.
  outer_.run(sequence(vanish(), delay(0.2s), appear(), spawn(scaleTo(0.7s, kOuterGrown), fadeOut(0.7s)), vanish()));
}

}  // namespace room
