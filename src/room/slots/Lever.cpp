/*
 * Draws a lever and turns touches into spin requests made through options_.pulled. Dragging,
 * pulling and returning all go through placeBall, which sets the ball's height and derives the
 * handle from it. The motions run as actions on the ball, and each new one first stops the last,
 * so two never move it at once. A delayed pull waits in pool_ instead, and dispose ends both
 * kinds.
 */
#include "room/slots/Lever.h"

#include <algorithm>

#include "engine/Actions.h"
#include "ui/Res.h"

namespace room {
namespace {

using namespace engine::actions;

}  // namespace

Lever::Lever(LeverOptions options)
    : options_(std::move(options)),
      touchArea_(add<engine::Sprite>({.z = 3, .name = "lever"}, Res::Common_Blank)),
      handle_(add<engine::Sprite>({.anchor = anchors::kBottom, .z = 1}, options_.handle)),
      ball_(add<engine::Sprite>({.at = {0, options_.ballTop}, .z = 2, .name = "lever.ball"}, options_.ball)) {
  touchArea_.setSize(options_.touchArea);
  if (options_.mirror) {
    mirror_ = &add<engine::Sprite>({.anchor = anchors::kBottom, .z = 1, .visible = false}, options_.mirror);
  }
  touchArea_.setTouchHandler([this](const engine::Touch& touch) { return onTouch(touch); });
  placeBall(options_.ballTop);
}

void Lever::setEnabled(bool enabled) { touchArea_.setTouchEnabled(enabled); }

bool Lever::isEnabled() const { return touchArea_.takesTouches(); }

const engine::Sprite& Lever::shownHandle() const { return mirror_ && !handle_.isVisible() ? *mirror_ : handle_; }

// The handle is a rod from the pivot to the ball, drawn shorter as the lever turns towards the player.
void Lever::placeBall(float height) {
  ball_.setY(height);
  // With the default heights, a ball at 45 of 90 gives a handle 15 of 30 high, so a scale of 0.5;
  // at -90 the scale is -1, which flips the picture below the pivot.
  handleHeight_ = height * options_.handleTop / options_.ballTop;
  const float scale = handleHeight_ / options_.handleTop;
  const bool below = height < 0;
  if (mirror_) {
    handle_.setVisible(!below);
    mirror_->setVisible(below);
    handle_.setScale(1, std::max(scale, 0.0f));
    mirror_->setScale(1, std::min(scale, 0.0f));
  } else {
    handle_.setScale(1, scale);
  }
}

bool Lever::onTouch(const engine::Touch& touch) {
  using Phase = engine::Touch::Phase;
  const float height = toLocal(touch.point).y;
  switch (touch.phase) {
    case Phase::Began:
      startY_ = height;
      return true;
    case Phase::Moved:
      // startY_ is the last sample, not the start of the touch, so follow gets only the newest
      // step: heights 10, 4, 1 move the ball by -6 and then -3.
      follow(height - startY_);
      startY_ = height;
      return true;
    case Phase::Ended:
      if (height == startY_) {
        pull();
      } else {
        if (options_.pulled) options_.pulled();
        goBack();
      }
      return true;
    case Phase::Cancelled:
      return true;
  }
  return true;
}

// A drag takes the ball out of a running pull, whose own request is then dropped.
void Lever::follow(float distance) {
  ball_.stopAllActions();
  pulling_ = false;
  placeBall(std::clamp(ball_.y() + distance, -options_.ballTop, options_.ballTop));
}

void Lever::pull() {
  ball_.stopAllActions();
  const float from = ball_.y(), to = -options_.ballTop;
  pulling_ = true;
  ball_.run(
      sequence(tween(kPull, [this, from, to](engine::Node&, float share) { placeBall(from + (to - from) * share); }),
               call([this] {
                 // Cleared before the callback, so isPulling is already false inside it. goBack
                 // comes after and would replace a pull started there.
                 pulling_ = false;
                 if (options_.pulled) options_.pulled();
                 goBack();
               })));
}

void Lever::goBack() {
  ball_.stopAllActions();
  pulling_ = false;
  const float from = ball_.y(), to = options_.ballTop;
  ball_.run(tween(kBack, [this, from, to](engine::Node&, float share) { placeBall(from + (to - from) * share); }));
}

void Lever::schedulePull(base::Seconds delay) {
  pool_.clearAll();
  scheduled_ = true;
  pool_.delayCall(delay, [this] {
    scheduled_ = false;
    pull();
  });
}

void Lever::cancelScheduledPull() {
  pool_.clearAll();
  scheduled_ = false;
}

void Lever::dispose() {
  ball_.stopAllActions();
  pulling_ = false;
  cancelScheduledPull();
}

}  // namespace room
