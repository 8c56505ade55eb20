#pragma once

#include "engine/Label.h"
#include "ui/ScrollView.h"

namespace ui {

// A wrapped text that scrolls when it is taller than its area. A shorter one sits at the top, or in the middle when
// its lines are centred.
class ScrollText : public ScrollView {
 public:
  ScrollText(Size size, std::string text, engine::LabelStyle style);

  void setText(std::string text);
  std::string shownText() const override { return label_.text(); }

 private:
  Label& label_;
};

}  // namespace ui
