#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Node.h"
#include "engine/Picture.h"
#include "engine/drawing/Atlas.h"
#include "platform/Renderer.h"

namespace engine {

// What nodes draw on. It gathers their quads and hands the renderer one call for each run that shares a texture.
class Canvas {
 public:
  Canvas(platform::Renderer& renderer, Size design);

  // New pictures from files are painted only after the first walk of a frame has found them all.
  void begin();
  // Whether that walk found some. They are then painted, and the frame begins again to be walked once more.
  bool beginAgainWithNewPictures();
  void end() { flush(); }

  // `box` is in the space of the state's transform.
  void draw(const Picture& picture, const Rect& box, const DrawState& state, Blend blend = Blend::Normal);
  // `part` is in shares of the picture's size from its bottom left.
  void draw(const Picture& picture, const Rect& box, const DrawState& state, Blend blend, const Rect& part);
  // The four-sided piece of the picture between these corners, which are shares of its size.
  void drawPiece(const Picture& picture, Size size, const std::array<Vec2, 4>& corners, const DrawState& state,
                 Blend blend);
  // With the state's tint.
  void fill(const Rect& box, const DrawState& state);

  void pushClip(const Rect& world);
  void popClip();
  // What is drawn in between is gathered apart, and then laid on what was there before.
  void pushLayer();
  void popLayer(platform::Composite composite);
  // What is drawn in between only cuts the open layer, by the composite, whatever its own blend; so that a layer of its
  // own is not needed for a stencil that composes like one.
  void beginCut(platform::Composite cut);
  void endCut();

  // Whether any of the box would get past the window's edge and the clips.
  bool shows(const Rect& world) const;
  float pixelsPerUnit() const { return scale_.y; }
  // The nearest point that lies on the corner of a pixel.
  Vec2 snapped(Vec2 world) const;

  int drawCalls() const { return drawCalls_; }      // of the last frame
  int uploads() const { return atlas_.uploads(); }  // since the start

 private:
  // A box on the frame: one corner and the two sides that leave it.
  struct PixelBox {
    Vec2 corner, across, up;
  };

  void beginWalk();
  platform::Vertex* addQuad(platform::GpuTexture& texture, platform::Composite composite);
  void addBox(const TextureArea& area, const PixelBox& box, const DrawState& state, Blend blend);
  Blend cutBlend(Blend blend) const;
  platform::Composite compositeFor(Blend blend) const;
  void flush();
  void retarget();
  Affine toPixels(const Affine& toWorld) const;
  PixelBox toPixels(const Rect& box, const Affine& toWorld) const;
  platform::PixelRect toPixels(const Rect& world) const;

  platform::Renderer& renderer_;
  Size design_;
  Atlas atlas_;
  Picture white_;
  platform::PixelSize frame_;
  Vec2 scale_{1, 1};

  // The batch. The vectors only grow, so a steady frame allocates nothing.
  std::vector<platform::Vertex> vertices_;
  std::vector<int> indices_;
  std::size_t vertexCount_ = 0;
  platform::GpuTexture* texture_ = nullptr;
  platform::Composite composite_ = platform::Composite::Over;
  int drawCalls_ = 0;
  std::uint64_t framesDrawn_ = 0;

  // The cut of each open layer, if any.
  std::vector<std::optional<platform::Composite>> cuts_;
  std::vector<platform::PixelRect> clips_;
  std::vector<std::unique_ptr<platform::GpuTexture>> layers_;
  std::size_t openLayers_ = 0;
};

}  // namespace engine
