/*
 * Limits drawing and touches to one rectangle: the node's own box, read afresh so that it follows
 * the size, until an explicit rectangle takes its place.
 */
#include "engine/ClipRect.h"

#include "engine/Canvas.h"

namespace engine {

ClipRect::ClipRect(Size size) : Node(size) {}

ClipRect::ClipRect(const Rect& rect) : rect_(rect) {}

Rect ClipRect::clipRect() const { return rect_.value_or(Rect{{}, size()}); }

bool ClipRect::clipsAt(Vec2 world) const { return !worldTransform().apply(clipRect()).contains(world); }

void ClipRect::visit(Canvas& canvas, const DrawState& inherited) {
  const Rect world = drawState(inherited).transform.apply(clipRect());
  // Leaving before the push keeps pushes and pops paired, and skips the whole subtree.
  if (!isVisible() || !canvas.shows(world)) return;
  canvas.pushClip(world);
  Node::visit(canvas, inherited);
  canvas.popClip();
}

}  // namespace engine
