/*
 * Adds endlessly repeating decorations to a node: a turning light and twinkling stars. The actions
 * run on the added sprites themselves, so callers have nothing to keep or update.
 */
#include "features/activities/Glory.h"

#include "engine/Actions.h"
#include "engine/Sprite.h"
#include "ui/Res.h"

namespace activities {

using namespace engine::actions;

constexpr base::Seconds kLightTurn = 16s;

void addTurningLight(ui::Node& parent, engine::Vec2 at, std::string_view picture) {
  parent.add<ui::Sprite>({.at = at}, picture).run(forever(rotateBy(kLightTurn, -360)));
}

void addStars(ui::Node& parent, engine::Vec2 at, std::span<const StarBeat> stars) {
  for (const StarBeat& star : stars) {
    auto& sprite = parent.add<ui::Sprite>({.at = at + star.at}, Res::common_star);
    // Starts invisible, so the first fade-in looks like the later ones.
    sprite.setOpacity(0);
    sprite.run(forever(sequence(fadeIn(star.fadeIn), fadeOut(star.fadeOut), delay(star.rest))));
  }
}

}  // namespace activities
