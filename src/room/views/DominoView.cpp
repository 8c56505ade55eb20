/*
 * Draws a domino as two sprites in one spot, of which `showOnly` lets one be seen. The tile only
 * decides the front's picture, so it can be set while the back shows. A new view shows neither
 * side until `showFront`, `showBack` or `flip` is called. Shaking moves the front alone, through
 * `update`.
 */
#include "room/views/DominoView.h"

#include <cmath>

#include "base/Text.h"
#include "engine/Actions.h"
#include "engine/Services.h"
#include "engine/Sprite.h"

namespace room {
namespace {

using namespace engine::actions;

constexpr std::string_view kFace = "#domino_%s%s.png", kBack = "#gaple_poker_back.png";
constexpr std::string_view kOverlay = "#gaple_poker_overlay.png";
constexpr base::Seconds kTurnAway = 0.25s, kTurnIn = 0.06s;
constexpr float kEdgeOn = 90, kFrontEntersAt = -15;

// An offset of 1 or more is dropped before the next step is added, so the face stays within 2 of
// its centre on each axis: from 0 a step of 1 gives 1, and the next step starts from 0 again.
float jitter(float offset) { return (std::abs(offset) >= 1 ? 0 : offset) + engine::services().random.between(-1, 1); }

}  // namespace

DominoView::DominoView(rules::Domino tile)
    : Node({CARD_WIDTH, CARD_HEIGHT}),
      back_(add<Sprite>({.at = center(), .visible = false}, kBack)),
      front_(add<Sprite>({.at = center(), .visible = false})),
      darkOverlay_(front_.add<Sprite>({.at = center(), .visible = false}, kOverlay)) {
  setAnchor(anchors::kCenter);
  setCard(tile);
}

DominoView& DominoView::setCard(rules::Domino tile) {
  tile_ = tile;
  // A tile of 2 and 5 takes `#domino_25.png`.
  front_.setPicture(base::fill(kFace, tile.low(), tile.high()));
  return *this;
}

DominoView& DominoView::showFront() {
  isBack_ = false;
  showOnly(front_);
  return *this;
}

DominoView& DominoView::showBack() {
  isBack_ = true;
  showOnly(back_);
  return *this;
}

DominoView& DominoView::flip() {
  isBack_ = false;
  showOnly(back_);
  // The front replaces the back at the moment the back is edge-on, then straightens from a slight
  // turn.
  back_.run(sequence(turn(kTurnAway, 0, kEdgeOn), call([this] {
                       showOnly(front_);
                       front_.run(turn(kTurnIn, kFrontEntersAt, 0));
                     })));
  return *this;
}

DominoView& DominoView::shake() {
  setUpdating(isShaking_ = true);
  return *this;
}

DominoView& DominoView::stopShake() {
  setUpdating(isShaking_ = false);
  front_.setPosition(center());
  return *this;
}

DominoView& DominoView::addDark() {
  darkOverlay_.setVisible(true);
  return *this;
}

DominoView& DominoView::removeDark() {
  darkOverlay_.setVisible(false);
  return *this;
}

bool DominoView::darked() const { return darkOverlay_.isVisible(); }

void DominoView::update(base::Seconds) {
  const Vec2 offset = front_.position() - center();
  front_.setPosition(center() + Vec2{jitter(offset.x), jitter(offset.y)});
}

void DominoView::showOnly(Sprite& side) {
  for (Sprite* each : {&back_, &front_}) {
    // Stopping both sides keeps an unfinished flip from bringing the front back after `showBack`.
    each->stopAllActions();
    each->setTurn(0);
    each->setVisible(each == &side);
  }
}

}  // namespace room
