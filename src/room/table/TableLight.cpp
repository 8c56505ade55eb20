/*
 * Turns and stretches one beam about its right end, and shows or hides the whole node around it.
 */
#include "room/table/TableLight.h"

#include "engine/Actions.h"
#include "engine/Sprite.h"

namespace room {
namespace {

using namespace engine::actions;

constexpr base::Seconds kSwing = 0.3s;

}  // namespace

TableLight::TableLight() : beam_(add<Sprite>({.anchor = anchors::kRight}, kPicture)) { setVisible(false); }

// It swings a little past the seat and back.
void TableLight::pointAt(float degrees, float scale) {
  // A new turn in mid swing sets off from the angle and length reached so far, as neither is
  // reset.
  beam_.stopAllActions();
  setVisible(true);
  beam_.run(spawn(rotateTo(kSwing, degrees).eased(backOut), scaleTo(kSwing, scale).eased(backOut)));
}

void TableLight::hide() {
  // The angle stays, so the next pointAt() swings on from the last place.
  beam_.stopAllActions();
  setVisible(false);
}

float TableLight::angle() const { return beam_.rotation(); }
float TableLight::length() const { return beam_.scaleX(); }
bool TableLight::isSwinging() const { return beam_.hasActions(); }

}  // namespace room
