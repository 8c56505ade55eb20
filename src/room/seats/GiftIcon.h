#pragma once

#include "ui/UIButton.h"

namespace room {

// The button beside an avatar that shows the gift which the player wears.
class GiftIcon : public ui::UIButton {
 public:
  GiftIcon();

  // The plain icon stands in for no gift, and for one whose picture has not come.
  void show(int giftId);

 private:
  ui::Sprite& picture_;
  base::Lifetime worn_{presence()};
};

}  // namespace room
