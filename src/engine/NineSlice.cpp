#include "engine/NineSlice.h"

#include <algorithm>

#include "engine/Canvas.h"

namespace engine {
namespace {

// One of the three slices along an axis.
struct Slice {
  float start, length;              // in the box
  float sourceStart, sourceLength;  // in shares of the picture
};

std::array<Slice, 3> slices(float box, float picture, float lowInset, float highInset) {
  const float squeeze = lowInset + highInset > box ? box / (lowInset + highInset) : 1;
  const float low = lowInset * squeeze, high = highInset * squeeze;
  // The middle stays half a pixel clear of the edges, whose colours would otherwise be stretched along with it.
  const float middle = std::max(0.0f, picture - lowInset - highInset), margin = std::min(0.5f, middle / 2);
  return {{{0, low, 0, lowInset / picture},
           {low, box - low - high, (lowInset + margin) / picture, (middle - 2 * margin) / picture},
           {box - high, high, 1 - highInset / picture, highInset / picture}}};
}

}  // namespace

NineSlice::NineSlice(Picture picture, std::optional<Size> size, std::optional<Insets> insets)
    : Sprite(std::move(picture)), insets_(insets) {
  if (size) setSize(*size);
}

void NineSlice::draw(Canvas& canvas, const DrawState& state) {
  if (!picture() || width() <= 0 || height() <= 0) return;
  const auto [across, up] = picture().size();
  const Insets insets = insets_.value_or(Insets{across / 3, up / 3, across / 3, up / 3});
  const DrawState mirrored = flipped(state);
  const auto columns = slices(width(), across, insets.left, insets.right);
  for (const Slice& row : slices(height(), up, insets.bottom, insets.top)) {
    for (const Slice& column : columns) {
      const Rect box{{column.start, row.start}, {column.length, row.length}};
      if (box.empty()) continue;
      canvas.draw(shownPicture(), box, mirrored, blend(),
                  {{column.sourceStart, row.sourceStart}, {column.sourceLength, row.sourceLength}});
    }
  }
}

}  // namespace engine
