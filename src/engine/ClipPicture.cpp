#include "engine/ClipPicture.h"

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

void ClipPicture::visit(Canvas& canvas, const DrawState& inherited) {
  if (!isVisible()) return;
  const bool inside = side_ == ClipSide::Inside;
  if (!stencil_) {
    if (!inside) Node::visit(canvas, inherited);
    return;
  }
  const Rect bounds = inside ? stencil_->worldBoxWithChildren() : screen();
  if (!canvas.shows(bounds)) return;

  canvas.pushClip(bounds);
  canvas.pushLayer();
  Node::visit(canvas, inherited);
  canvas.pushLayer();
  stencil_->drawShape(canvas, drawState(inherited).transform);
  canvas.popLayer(inside ? platform::Composite::KeepInside : platform::Composite::KeepOutside);
  canvas.popLayer(platform::Composite::Over);
  canvas.popClip();
}

}  // namespace engine
