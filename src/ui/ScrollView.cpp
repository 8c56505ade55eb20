/*
 * Turns touches, flings and wheel notches into an offset along one axis and moves the content node
 * by it. ScrollMotion holds the offset; touched(), update() and onWheel() feed it and then call
 * scrolledBy(), which places the content and runs the callbacks. Jumps and length changes made
 * from code go through placeContent() alone, so neither callback runs for them. Both routes end in
 * onViewChanged(), where a subclass reacts.
 */
#include "ui/ScrollView.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/Services.h"

namespace ui {
namespace {

// A finger that has moved this far along the axis drags; until then it may be a tap.
constexpr float kDragThreshold = 12;
constexpr float kWheelStep = 70;

base::Seconds now() { return engine::services().clock.now(); }

}  // namespace

ScrollView::ScrollView(Size size, Direction direction)
    : ClipRect(size), direction_(direction), content_(add({.at = {0, size.height}})) {
  setAnchor(anchors::kCenter);
  setTouchHandler([this](const Touch& touch) { return touched(touch); }, {.watchDescendants = true});
  motion_.setBounce(false);
}

void ScrollView::setContentLength(float length) {
  length_ = length;
  motion_.setRange(length - lengthOf(size()));
  motion_.setBounce(motion_.range() > 0);
  placeContent();
}

// Both the scroll range and the content's resting height depend on the window's size, so the same
// length is applied again.
void ScrollView::onResize() { setContentLength(length_); }

void ScrollView::jumpToOffset(float offset) {
  motion_.jumpTo(offset);
  placeContent();
}

// A node already in view leaves the offset alone. With a view of 400 at offset 100, a node from
// 450 to 550 gives max(100, 150) = 150. For a node longer than the view the outer min wins, so its
// start is what shows.
void ScrollView::reveal(const Node& node) {
  const Rect box = content_.worldTransform().inverse().apply(node.worldBox());
  const float start = along({box.left(), box.top()});
  const float end = start + lengthOf(box.size);
  jumpToOffset(std::min(start, std::max(scrollOffset(), end - lengthOf(size()))));
}

Vec2 ScrollView::rowOrigin(float start, Size row) const {
  if (direction_ == Direction::Vertical) return {(width() - row.width) / 2, -start - row.height};
  return {start, -(height() + row.height) / 2};
}

// A touch that lands while the content still flies is a drag at once, so catching the list does
// not press the button beneath. Any phase other than Began and Moved releases the motion, and
// update() then carries it on until it rests.
bool ScrollView::touched(const Touch& touch) {
  if (touch.phase == Touch::Phase::Began) {
    dragging_ = endReported_ = false;
    if (motion_.flying()) beginDrag();
    motion_.hold(now());
  } else if (touch.phase == Touch::Phase::Moved) {
    drag(touch);
  } else {
    motion_.release(now());
    setUpdating(true);
  }
  return true;
}

void ScrollView::beginDrag() {
  dragging_ = true;
  engine::services().director.touches().capture(*this);
}

// Positive towards the content's end: a finger that moves up by 15 gives 15 in a vertical view.
// Until the drag begins, the distance counts from where the touch started, so the first step
// catches up with the finger; later steps count from the previous point.
void ScrollView::drag(const Touch& touch) {
  const auto distanceFrom = [&](Vec2 point) { return along(toLocal(point) - toLocal(touch.point)); };
  const float distance = distanceFrom(dragging_ ? touch.previous : touch.start);
  // The negated comparison also turns away a distance that is not a number.
  if (!dragging_ && !(std::abs(distance) >= kDragThreshold)) return;
  if (!dragging_) beginDrag();
  motion_.dragBy(distance, now());
  scrolledBy(distance);
}

void ScrollView::update(base::Seconds elapsed) {
  if (!motion_.moving()) return setUpdating(false);
  const float before = scrollOffset();
  motion_.advance(elapsed);
  scrolledBy(scrollOffset() - before);
}

bool ScrollView::onWheel(float notches) {
  endReported_ = false;
  motion_.jumpTo(scrollOffset() - notches * kWheelStep);
  // Only the sign matters here: it tells scrolledBy() which way the player turned. As endReported_
  // was cleared above, a further notch at the end reports it again.
  scrolledBy(-notches);
  return motion_.range() > 0;
}

void ScrollView::placeContent() {
  const float offset = scrollOffset();
  content_.setPosition(direction_ == Direction::Vertical ? Vec2{0, height() + offset} : Vec2{-offset, height()});
  onViewChanged();
}

// The end is reported once, on movement towards it, and again only after the offset has dropped
// below the range, a new touch has begun or the wheel has turned. The callbacks run as copies, so
// one may replace itself while it runs.
void ScrollView::scrolledBy(float distance) {
  placeContent();
  if (scrollCallback_) std::function{scrollCallback_}();
  if (scrollOffset() < motion_.range()) {
    endReported_ = false;
  } else if (distance > 0 && !std::exchange(endReported_, true) && endCallback_) {
    std::function{endCallback_}();
  }
}

}  // namespace ui
