/*
 * Lays out and stretches nodes against the screen's width, and turns on cascading opacity through
 * a whole subtree.
 */
#include "core/NodeHelpers.h"

#include <algorithm>

#include "engine/Services.h"

namespace poker {
namespace {

constexpr float kWideBackgroundWidth = 1440;

}  // namespace

void setAllCascadeOpacityEnabled(engine::Node& node) {
  node.setCascadeOpacity(true);
  for (const auto& child : node.children()) setAllCascadeOpacityEnabled(*child);
}

void setNodesAlignCenter(const std::vector<engine::Node*>& nodes, float gap) {
  // Starting at minus one gap leaves gaps only between nodes: widths 100 and 50 with gap 10 total
  // 160, so the centres land at -30 and 55.
  float total = -gap;
  for (const auto* node : nodes) total += node->width() + gap;
  float left = -total / 2;
  for (auto* node : nodes) {
    node->setX(left + node->width() / 2);
    left += node->width() + gap;
  }
}

void checkScaleBg(engine::Node& background) {
  // A picture at least twice as wide as high counts as drawn for the wide width. Only the
  // horizontal scale changes.
  const float drawnFor = background.width() >= 2 * background.height() ? kWideBackgroundWidth : engine::kDesignWidth;
  const float width = engine::services().screen.width;
  if (width > drawnFor) background.setScale(width / drawnFor, background.scaleY());
}

float getCorrectScreenWidth() { return std::max(engine::kDesignWidth, engine::services().screen.width); }

}  // namespace poker
