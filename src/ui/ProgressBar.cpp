/*
 * Shows a value as a fill over a trough; setValue clamps the value and resizes the fill, whose
 * left anchor makes it grow to the right.
 */
#include "ui/ProgressBar.h"

#include <algorithm>

#include "engine/NineSlice.h"

namespace ui {

ProgressBar::ProgressBar(Picture backgroundImage, Picture fillImage, Sizes sizes)
    : Node({sizes.bgWidth, sizes.bgHeight}),
      sizes_(sizes),
      fill_(add<NineSlice>({.at = {(sizes.bgHeight - sizes.fillHeight) / 2, sizes.bgHeight / 2},
                            .anchor = anchors::kLeft,
                            .name = "fill"},
                           std::move(fillImage), Size{sizes.fillWidth, sizes.fillHeight})) {
  setAnchor(anchors::kLeft);
  add<NineSlice>({.at = center(), .z = -1}, std::move(backgroundImage), size());
}

ProgressBar& ProgressBar::setValue(double value) {
  value_ = value > 0 ? std::min(value, 1.0) : 0;  // 0 of 0 is not a number, and counts as nothing
  // Leaves the same gap at the right end as at the left: a 200 by 20 trough with a fill 14 high
  // gives 194, so 0.5 makes it 97 wide.
  const float maxWidth = sizes_.bgWidth - (sizes_.bgHeight - sizes_.fillHeight);
  fill_.setVisible(value_ > 0);
  fill_.setSize({std::max<double>(sizes_.fillWidth, maxWidth * value_), sizes_.fillHeight});
  return *this;
}

}  // namespace ui
