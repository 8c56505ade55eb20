/*
 * Builds a non-modal panel at an offset from the screen's centre and sets an arrow on its top
 * edge.
 */
#include "ui/Bubble.h"

#include "engine/Services.h"
#include "engine/Sprite.h"

namespace ui {
namespace {

// The arrow's foot covers the bubble's rim.
constexpr float kArrowOverlap = 5;

}  // namespace

Bubble::Bubble(const BubbleOptions& options)
    : Panel({.name = options.name,
             .size = options.size,
             .background = options.background,
             .at = engine::screen().center() + options.offset,
             .modal = false}) {
  // The arrow stands on its bottom edge: a bubble 200 high puts the foot at 100 - 5 = 95.
  add<Sprite>({.at = {options.arrowX, options.size.height / 2 - kArrowOverlap}, .anchor = anchors::kBottom},
              options.arrow);
}

}  // namespace ui
