#pragma once

#include "ui/Types.h"

namespace ui {

// A label, anchored at its centre, that can be underlined, slanted or emboldened.
class LabelTTFEx : public Node {
 public:
  // The font is a resource file or the name of an installed family; the usual one when it is empty or unknown.
  explicit LabelTTFEx(std::string text, const std::string& font = {}, float size = 24, Color color = {});

  LabelTTFEx& enableUnderLine();
  LabelTTFEx& enableItalics();
  LabelTTFEx& enableBold();

  Label& label() { return label_; }
  bool isUnderlined() const { return underlined_; }

 private:
  std::string family_;
  Label& label_;
  bool underlined_ = false;
};

}  // namespace ui
