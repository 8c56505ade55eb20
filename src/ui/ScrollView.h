#pragma once

#include <functional>

#include "engine/ClipRect.h"
#include "ui/Types.h"
#include "ui/scroll/ScrollMotion.h"

namespace ui {

enum class Direction { Vertical, Horizontal };

// A window, anchored at its centre, onto content that the player drags, throws or wheels along one axis. A drag takes
// the touch away from the button it began on.
class ScrollView : public engine::ClipRect {
 public:
  explicit ScrollView(Size size, Direction direction = Direction::Vertical);

  // Its origin is the content's TOP left corner: children lie to the right and below, at negative y.
  Node& content() { return content_; }
  // Along the axis.
  void setContentLength(float length);
  float contentLength() const { return length_; }

  // How far the content has moved from its start.
  float scrollOffset() const { return motion_.offset(); }
  void jumpToOffset(float offset);
  void jumpToEnd() { jumpToOffset(length_); }
  // Scrolls just far enough to bring a node of the content into view.
  void reveal(const Node& node);

  // Each time the player scrolls to the end.
  void onEndReached(std::function<void()> callback) { endCallback_ = std::move(callback); }
  // Each time the content has moved.
  void onScroll(std::function<void()> callback) { scrollCallback_ = std::move(callback); }

 protected:
  Direction direction() const { return direction_; }
  // Along the axis, growing towards the content's end.
  float along(Vec2 vector) const { return direction_ == Direction::Vertical ? -vector.y : vector.x; }
  float lengthOf(Size size) const { return direction_ == Direction::Vertical ? size.height : size.width; }
  // Where the bottom left corner of a row goes that starts this far along; it is centred across the axis.
  Vec2 rowOrigin(float start, Size row) const;
  // The content has moved, or the window has changed.
  virtual void onViewChanged() {}

 private:
  void onResize() override;
  void update(base::Seconds elapsed) override;
  bool onWheel(float notches) override;
  bool touched(const Touch& touch);
  void beginDrag();
  void drag(const Touch& touch);
  void placeContent();
  void scrolledBy(float distance);

  Direction direction_;
  Node& content_;
  ScrollMotion motion_;
  float length_ = 0;
  bool dragging_ = false, endReported_ = false;
  std::function<void()> endCallback_, scrollCallback_;
};

}  // namespace ui
