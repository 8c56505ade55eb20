/*
 * Parks a panel just beyond the left edge of the screen, slides it in when shown and slides it out
 * again before it is removed.
 */
#include "room/table/CardTypePopup.h"

#include "engine/Actions.h"
#include "engine/Services.h"
#include "engine/Sprite.h"
#include "ui/Res.h"

namespace room {
namespace {

using namespace engine::actions;

constexpr float kMargin = 15;

engine::Action slideTo(Vec2 point) { return moveTo(0.3s, point).eased(easeOut(2.5f)); }

}  // namespace

CardTypePopup::CardTypePopup(const Options& options)
    : Panel({.name = "CardTypePopup",
             .size = options.size,
             .background = Res::Common_bubble_2,
             .at = Vec2{-options.size.width / 2, engine::screen().center().y + options.aboveMiddle},
             .modal = options.modal,
             .animated = false}) {
  add<Sprite>({.name = "cardTypes.chart"}, options.chart);
}

// A body 400 wide starts centred at x = -200 and comes to rest at 200 + 15 = 215, at unchanged
// height.
void CardTypePopup::onShowPopUp() { run(slideTo({bodySize().width / 2 + kMargin, y()})); }

// `removeFunc` runs only once the slide out has ended, so the panel lives while it moves. An
// unfinished slide in is stopped first, or both would set the position.
void CardTypePopup::onRemovePopup(std::function<void()> removeFunc) {
  stopAllActions();
  run(sequence(slideTo({-bodySize().width / 2, y()}), call(std::move(removeFunc))));
}

}  // namespace room
