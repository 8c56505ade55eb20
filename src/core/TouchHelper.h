#pragma once

#include <functional>
#include <memory>

#include "engine/Node.h"

namespace poker {

// Makes any node tappable. The node keeps the handling, so the helper need not be kept:
//   TouchHelper::onClick(row, [this] { open(); }).setMoveNoResponse(true);
class TouchHelper {
 public:
  enum Event { TOUCH_BEGIN, TOUCH_MOVE, CLICK, TOUCH_END };
  // Inside means within the box around the node and its descendants.
  using Callback = std::function<void(Event event, bool inside)>;

  TouchHelper(engine::Node& target, Callback callback);
  static TouchHelper onClick(engine::Node& target, std::function<void()> callback);

  // Takes the node's touches back from any other handler, and swallows them.
  TouchHelper& enableTouch();
  TouchHelper& setTouchSwallowEnabled(bool isEnable);
  // With true, a finger that has strayed does not click. It cannot be turned off again.
  TouchHelper& setMoveNoResponse(bool isEnable);

 private:
  struct Tracker;
  std::shared_ptr<Tracker> tracker_;
};

}  // namespace poker
