/*
 * Draws one picture over the node's box, keeping the picture as given beside the one shown, which
 * may be its gray variant.
 */
#include "engine/Sprite.h"

#include "engine/Canvas.h"

namespace engine {

// The size and the shown copy are taken before the move, which relies on shown_ being declared
// ahead of picture_.
Sprite::Sprite(Picture picture) : Node(picture.size()), shown_(picture), picture_(std::move(picture)) {
  setAnchor(anchors::kCenter);
}

void Sprite::setPicture(Picture picture) {
  picture_ = std::move(picture);
  // Derives the shown picture again from the new one.
  setGray(gray_);
  fitPicture();
}

void Sprite::fitPicture() { setSize(picture_.size()); }

void Sprite::setGray(bool gray) {
  gray_ = gray;
  shown_ = gray ? picture_.gray() : picture_;
}

DrawState Sprite::flipped(const DrawState& state) const {
  DrawState result = state;
  // Maps x to width - x: in a box 100 wide, 30 goes to 70 and the picture stays inside.
  if (flippedX_) result.transform = result.transform * Affine{.a = -1, .tx = width()};
  if (flippedY_) result.transform = result.transform * Affine{.d = -1, .ty = height()};
  return result;
}

void Sprite::draw(Canvas& canvas, const DrawState& state) {
  if (flippedX_ || flippedY_) return canvas.draw(shown_, {{}, size()}, flipped(state), blend_);
  canvas.draw(shown_, {{}, size()}, state, blend_);
}

}  // namespace engine
