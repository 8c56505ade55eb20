#pragma once

#include "ui/Types.h"

namespace ui {

// A picture that jitters by one unit around its place.
class ShakeNode : public Node {
 public:
  explicit ShakeNode(Picture image);

  ShakeNode& shake();
  ShakeNode& stopShake();
  Sprite& sprite() { return sprite_; }

 private:
  void update(base::Seconds elapsed) override;

  Sprite& sprite_;
};

}  // namespace ui
