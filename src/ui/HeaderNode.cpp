/*
 * Lays a rounded picture, a frame and a dark mask over one another at the centre of a box. Mask
 * and frame are merely shown or hidden, so a new picture leaves them as they are.
 */
#include "ui/HeaderNode.h"

#include <algorithm>

#include "engine/Sprite.h"
#include "ui/Res.h"

namespace ui {

HeaderNode::HeaderNode(const Picture& picture, Size box, const Picture& frameImage)
    : Node(box),
      picture_(add<Sprite>({.at = center()})),
      frame_(add<Sprite>({.at = center()}, frameImage)),
      mask_(add<Sprite>({.at = center(), .visible = false}, Res::Common_head_mask)) {
  setAnchor(anchors::kCenter);
  mask_.setSize(box);
  setTexture(picture);
}

void HeaderNode::setTexture(const Picture& picture) {
  // Rounded to the shorter side, then stretched to the whole box.
  picture_.setPicture(picture.round(std::min(width(), height())));
  picture_.setSize(size());
}

void HeaderNode::setDark() { mask_.setVisible(true); }

void HeaderNode::setBright() { mask_.setVisible(false); }

void HeaderNode::showFrame() { frame_.setVisible(true); }

void HeaderNode::hideFrame() { frame_.setVisible(false); }

}  // namespace ui
