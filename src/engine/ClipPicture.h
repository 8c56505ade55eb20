#pragma once

#include "engine/Node.h"
#include "engine/Picture.h"

namespace engine {

enum class ClipSide { Inside, Outside };

// Shows its children only where its stencil is opaque, or only where it is not: holes in a dark layer.
// It costs several draw calls a frame, and each layer makes the graphics driver wait, so cut a still picture with
// Picture::round() or maskedBy() instead.
class ClipPicture : public Node {
 public:
  explicit ClipPicture(ClipSide side = ClipSide::Inside);
  // With the picture centred on the origin as its stencil.
  explicit ClipPicture(Picture stencil, ClipSide side = ClipSide::Inside);

  // Any nodes added to this one make up the stencil. They can move and run actions, and are never seen themselves.
  Node& stencil();

  void visit(Canvas& canvas, const DrawState& inherited) override;

 private:
  class Stencil;

  // Whether the stencil can cut the children's layer as it is drawn, without a layer of its own: holes always do,
  // since each takes away its share of what the others have left; a shape to keep must be one upright picture.
  bool cutsAsDrawn() const;

  ClipSide side_;
  Ref<Stencil> stencil_;
};

}  // namespace engine
