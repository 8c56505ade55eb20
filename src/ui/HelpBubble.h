#pragma once

#include <optional>

#include "ui/Bubble.h"

namespace ui {

struct HelpBubbleOptions {
  std::string title, text;
  Size size{566, 287};
  std::optional<Size> textArea;  // by default the bubble less its margins and title
  Vec2 offset;                   // from the screen's centre
  float arrowX = 230;            // on its top edge, from the middle
  Picture background = Res::vip_bubble_bg, arrow = Res::vip_bubble_arrow;
};

// A bubble with a title and a scrolling text.
class HelpBubble : public Bubble {
 public:
  using Options = HelpBubbleOptions;

  explicit HelpBubble(const Options& options);
};

// The help of an activity: a title and a text that scrolls in 520 × 200, in the bubble of 566 × 287 that stands at
// (210, -27) from the screen's centre, moved by `offset`, its arrow near the right end of its top edge, or near the
// left end.
void showHelp(std::string title, std::string text, Vec2 offset = {}, bool arrowLeft = false);

}  // namespace ui
