#pragma once

#include "ui/Panel.h"

namespace ui {

struct BubbleOptions {
  std::string_view name;
  Size size;
  Vec2 offset;       // from the screen's centre
  float arrowX = 0;  // on its top edge, from the middle
  Picture background = Res::vip_bubble_bg, arrow = Res::vip_bubble_arrow;
};

// A popup without a shade whose arrow points up at the button that opened it. A tap beside it closes it.
class Bubble : public Panel {
 public:
  explicit Bubble(const BubbleOptions& options);
};

}  // namespace ui
