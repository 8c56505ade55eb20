#pragma once

#include "engine/Node.h"
#include "engine/Picture.h"

namespace engine {

// One picture, anchored at its centre: Sprite(Res::logo), Sprite("#back.png"), Sprite(photo.round(90)).
// The node takes the picture's size; giving it another size stretches the picture.
class Sprite : public Node {
 public:
  explicit Sprite(Picture picture = {});

  const Picture& picture() const { return picture_; }
  void setPicture(Picture picture);

  // A flip mirrors the picture within its box and leaves the children alone.
  void setFlippedX(bool flipped) { flippedX_ = flipped; }
  void setFlippedY(bool flipped) { flippedY_ = flipped; }
  bool flippedX() const { return flippedX_; }
  bool flippedY() const { return flippedY_; }

  // Holds for later pictures too.
  void setGray(bool gray);
  bool gray() const { return gray_; }
  void setBlend(Blend blend) { blend_ = blend; }

 protected:
  void draw(Canvas& canvas, const DrawState& state) override;
  virtual void fitPicture();
  const Picture& shownPicture() const { return shown_; }
  Blend blend() const { return blend_; }
  // The state to draw in, mirrored within the box as the flips ask.
  DrawState flipped(const DrawState& state) const;

 private:
  Picture shown_;
  Picture picture_;
  Blend blend_ = Blend::Normal;
  bool flippedX_ = false, flippedY_ = false, gray_ = false;
};

}  // namespace engine
