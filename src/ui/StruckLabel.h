#pragma once

#include "engine/Label.h"

namespace ui {

// A text with a red line through it: a former price or amount.
class StruckLabel : public engine::Label {
 public:
  StruckLabel(std::string text, const engine::LabelStyle& style);
};

}  // namespace ui
