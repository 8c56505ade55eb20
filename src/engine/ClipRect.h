#pragma once

#include <optional>

#include "engine/Node.h"

namespace engine {

// Shows its children only within a rectangle, and lets them be touched only there. A turned rectangle clips by the
// upright box around it.
class ClipRect : public Node {
 public:
  // Clips to its own box, and follows setSize().
  explicit ClipRect(Size size);
  // A rectangle in the node's own space.
  explicit ClipRect(const Rect& rect);

  Rect clipRect() const;
  void setClipRect(const Rect& rect) { rect_ = rect; }

  bool clipsAt(Vec2 world) const override;
  void visit(Canvas& canvas, const DrawState& inherited) override;

 private:
  std::optional<Rect> rect_;
};

}  // namespace engine
