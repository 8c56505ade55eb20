#include "ui/Twinkle.h"

#include "engine/Actions.h"

namespace ui {

using namespace engine::actions;

Twinkle::Twinkle(engine::Picture star, const Twinkling& twinkling, engine::Vec2 origin) : Sprite(std::move(star)) {
  setPosition(origin + twinkling.at);
  setRotation(twinkling.rotation);
  setOpacity(twinkling.opacity);
  setScale(0);
  run(forever(sequence(delay(twinkling.wait), scaleTo(twinkling.time, twinkling.scale).eased(backOut),
                       fadeIn(twinkling.time), fadeOut(twinkling.time))));
}

}  // namespace ui
