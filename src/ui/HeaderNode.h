#pragma once

#include "ui/Types.h"

namespace ui {

// A player's round picture, anchored at its centre. Any picture is scaled to fill the circle.
class HeaderNode : public Node {
 public:
  HeaderNode(const Picture& picture, Size box, const Picture& frameImage = {});

  void setTexture(const Picture& picture);
  // A dark avatar stays dark when its picture changes.
  void setDark();
  void setBright();
  void showFrame();
  void hideFrame();
  // The round picture itself, to which screens attach their tap handling.
  Sprite& getBgSprite() { return picture_; }

 private:
  Sprite& picture_;
  Sprite& frame_;
  Sprite& mask_;
};

}  // namespace ui
