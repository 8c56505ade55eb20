/*
 * Jitters the sprite inside the node, so the node's own position stays free for its owner.
 */
#include "ui/ShakeNode.h"

#include "engine/Services.h"
#include "engine/Sprite.h"

namespace ui {

ShakeNode::ShakeNode(Picture image) : sprite_(add<Sprite>({}, std::move(image))) {}

ShakeNode& ShakeNode::shake() {
  setUpdating(true);
  return *this;
}

ShakeNode& ShakeNode::stopShake() {
  setUpdating(false);
  sprite_.setPosition({});
  return *this;
}

// Each offset counts from the resting place, so the jitter cannot drift.
void ShakeNode::update(base::Seconds) {
  auto& random = engine::services().random;
  sprite_.setPosition({random.between(-1, 1), random.between(-1, 1)});
}

}  // namespace ui
