/*
 * Translates a node's raw touch phases into press, move, click and end events for one callback.
 * The state lives in a Tracker shared between the helper and the handler installed on the node, so
 * settings changed through the helper reach a handler that is already in place.
 */
#include "core/TouchHelper.h"

#include <cmath>

namespace poker {
namespace {

using Phase = engine::Touch::Phase;

constexpr float kMoveTolerance = 20;

bool strayed(const engine::Touch& touch) {
  const auto moved = touch.point - touch.start;
  // Each axis is tested alone, from where the finger went down to where it is now: 19 across and
  // 19 up has not strayed, 20 on one axis has.
  return std::abs(moved.x) >= kMoveTolerance || std::abs(moved.y) >= kMoveTolerance;
}

}  // namespace

struct TouchHelper::Tracker {
  bool handle(const engine::Touch& touch) const {
    if (!target) return true;
    const bool inside = target->worldBoxWithChildren().contains(touch.point);
    if (touch.phase == Phase::Began) {
      if (inside) notifyTarget(TOUCH_BEGIN, inside);
    } else if (touch.phase == Phase::Moved) {
      notifyTarget(TOUCH_MOVE, inside);
    } else if (touch.phase == Phase::Cancelled || !inside) {
      // A list cancels its row's touch as it starts to scroll, with the finger still down: that is no click.
      notifyTarget(TOUCH_END, inside);
    } else if (!moveNoResponse || !strayed(touch)) {
      // A release inside sends CLICK instead of TOUCH_END, so a callback that undoes a pressed
      // look must handle both.
      notifyTarget(CLICK, inside);
    }
    return inside;
  }

  void notifyTarget(Event event, bool inside) const {
    if (callback) callback(event, inside);
  }

  engine::Ref<engine::Node> target;
  Callback callback;
  bool moveNoResponse = false;
};

TouchHelper::TouchHelper(engine::Node& target, Callback callback)
    : tracker_(std::make_shared<Tracker>(target, std::move(callback))) {
  enableTouch();
}

TouchHelper TouchHelper::onClick(engine::Node& target, std::function<void()> callback) {
  return {target, [callback = std::move(callback)](Event event, bool) {
            if (event == CLICK) callback();
          }};
}

TouchHelper& TouchHelper::enableTouch() {
  if (engine::Node* target = tracker_->target.get()) {
    // The lambda's copy of the pointer keeps the Tracker alive after the helper is gone.
    target->setTouchHandler([tracker = tracker_](const engine::Touch& touch) { return tracker->handle(touch); });
    target->setTouchEnabled(true);
  }
  return *this;
}

TouchHelper& TouchHelper::setTouchSwallowEnabled(bool isEnable) {
  if (tracker_->target) tracker_->target->setTouchSwallowed(isEnable);
  return *this;
}

TouchHelper& TouchHelper::setMoveNoResponse(bool isEnable) {
  tracker_->moveNoResponse |= isEnable;
  return *this;
}

}  // namespace poker
