#include "engine/ClipPicture.h"

#include <typeinfo>

#include "engine/Canvas.h"
#include "engine/Services.h"
#include "engine/Sprite.h"

namespace engine {

// A child, so that its nodes run their actions, but one that is drawn only on request.
class ClipPicture::Stencil : public Node {
 public:
  void visit(Canvas&, const DrawState&) override {}
  void drawShape(Canvas& canvas, const Affine& toWorld) { Node::visit(canvas, {toWorld}); }
};

ClipPicture::ClipPicture(ClipSide side) : side_(side) {}

ClipPicture::ClipPicture(Picture stencilPicture, ClipSide side) : ClipPicture(side) {
  stencil().add<Sprite>({}, std::move(stencilPicture));
}

Node& ClipPicture::stencil() {
  if (!stencil_) stencil_ = add<Stencil>();
  return *stencil_;
}

bool ClipPicture::cutsAsDrawn() const {
  if (side_ == ClipSide::Outside) return true;
  const auto shapes = stencil_->children();
  if (shapes.size() != 1) return false;
  // Its box is then the bounds, so nothing in them is left uncut.
  const Node& shape = *shapes.front();
  const Affine toWorld = shape.worldTransform();
  return typeid(shape) == typeid(Sprite) && shape.children().empty() && shape.isVisible() && shape.opacity() > 0 &&
         static_cast<const Sprite&>(shape).picture() && toWorld.b == 0 && toWorld.c == 0;
}

void ClipPicture::visit(Canvas& canvas, const DrawState& inherited) {
  if (!isVisible()) return;
  const bool inside = side_ == ClipSide::Inside;
  // An empty stencil keeps all or nothing; and with nothing but the stencil there is nothing to show.
  if (!stencil_ || stencil_->children().empty()) {
    if (!inside) Node::visit(canvas, inherited);
    return;
  }
  if (children().size() == 1) return;
  const Rect bounds = inside ? stencil_->worldBoxWithChildren() : screen();
  if (!canvas.shows(bounds)) return;

  const auto cut = inside ? platform::Composite::KeepInside : platform::Composite::KeepOutside;
  const Affine toWorld = drawState(inherited).transform;
  canvas.pushClip(bounds);
  canvas.pushLayer();
  Node::visit(canvas, inherited);
  if (cutsAsDrawn()) {
    canvas.beginCut(cut);
    stencil_->drawShape(canvas, toWorld);
    canvas.endCut();
  } else {
    canvas.pushLayer();
    stencil_->drawShape(canvas, toWorld);
    canvas.popLayer(cut);
  }
  canvas.popLayer(platform::Composite::Over);
  canvas.popClip();
}

}  // namespace engine
