#pragma once

#include <vector>

#include "engine/Node.h"

// Guarding, removing and laying out nodes.
namespace poker {

template <class T>
bool checkNodeExist(const engine::Ref<T>& node) {
  return node && node->parent();
}

template <class T>
void safeRemoveNode(const engine::Ref<T>& node) {
  if (!checkNodeExist(node)) return;
  node->stopAllActions();
  node->removeFromParent();
}

void setAllCascadeOpacityEnabled(engine::Node& node);

// Puts nodes that are anchored at their centres in a row around x = 0.
void setNodesAlignCenter(const std::vector<engine::Node*>& nodes, float gap = 0);

// Stretches a full-screen background to a screen that is wider than it was drawn for.
void checkScaleBg(engine::Node& background);

// The screen's width, but no less than the design width.
float getCorrectScreenWidth();

}  // namespace poker
