#pragma once

#include "ui/Types.h"

namespace ui {

// A nine-slice fill that grows inside a nine-slice trough, anchored at the middle of its left end.
class ProgressBar : public Node {
 public:
  struct Sizes {
    float bgWidth, bgHeight;
    float fillWidth, fillHeight;  // the fill is never narrower
  };

  ProgressBar(Picture backgroundImage, Picture fillImage, Sizes sizes);

  // Held to 0..1. At 0 the fill is hidden.
  ProgressBar& setValue(double value);
  double value() const { return value_; }

 private:
  Sizes sizes_;
  NineSlice& fill_;
  double value_ = 0;
};

}  // namespace ui
