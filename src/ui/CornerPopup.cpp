/*
 * Brings a popup in by fading it and growing it from 88% of its resting scale, and takes it out by
 * the reverse.
 */
#include "ui/CornerPopup.h"

#include "engine/Actions.h"

namespace ui {
namespace {

using namespace engine::actions;

constexpr float kSmallScale = 0.88f, kStartOpacity = 0.85f * 255;
constexpr base::Seconds kFade = 0.18s, kGrowth = 0.15s;

}  // namespace

CornerPopup::CornerPopup(std::string_view name, Size size, Picture background, Vec2 at)
    : Panel({.name = name,
             .size = size,
             .background = std::move(background),
             .at = at,
             .modal = false,
             .animated = false}) {}

void CornerPopup::onShowPopUp() {
  setScale(kSmallScale * restingScale());
  setOpacity(kStartOpacity);
  run(spawn(fadeIn(kFade), scaleTo(kGrowth, restingScale())));
}

void CornerPopup::onRemovePopup(std::function<void()> removeFunc) {
  // An entry still under way would otherwise go on changing scale and opacity against the exit.
  stopAllActions();
  // removeFunc comes last in the sequence, so the popup stays until it has faded.
  run(sequence(spawn(fadeOut(kFade), scaleTo(kFade, kSmallScale * restingScale())), call(std::move(removeFunc))));
}

}  // namespace ui
