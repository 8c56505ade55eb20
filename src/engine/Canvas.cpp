/*
 * Turns boxes in world space into textured quads in pixels and collects them until the texture,
 * composite, clip or target changes, when flush hands them to the renderer. A frame runs from
 * begin through a walk of the nodes to beginAgainWithNewPictures; if that returns true the nodes
 * are walked once more, and end sends what is left. Clips, layers and cuts are stacks whose pushes
 * and pops must pair up, as drawing reads the top entries.
 */
#include "engine/Canvas.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/drawing/PictureData.h"

namespace engine {
namespace {

using platform::Composite;

constexpr std::size_t kQuadCorners = 4;
constexpr std::array kQuadIndices{0, 1, 2, 0, 2, 3};
constexpr std::size_t kQuadsPerGrowth = 256;
constexpr float kFarthestPixel = 1e6;

// With premultiplied alpha, a colour without alpha only adds light; so additive drawing does not end a batch.
inline platform::Rgba vertexColor(const DrawState& state, Blend blend) {
  if (state.opacity == 1 && state.tint == kWhite && blend != Blend::Additive) return {255, 255, 255, 255};
  // Opacity 0.5 with a tint alpha of 255 gives 128, and a channel of 200 is then premultiplied to
  // 100.
  const int alpha = static_cast<int>(state.opacity * state.tint.a + 0.5f);
  const auto scaled = [alpha](unsigned channel) { return static_cast<std::uint8_t>(channel * alpha / 255); };
  return {scaled(state.tint.r), scaled(state.tint.g), scaled(state.tint.b),
          static_cast<std::uint8_t>(blend == Blend::Additive ? 0 : alpha)};
}

float squaredLength(Vec2 side) { return side.x * side.x + side.y * side.y; }

Composite compositeOf(Blend blend) {
  if (blend == Blend::Multiply) return Composite::Multiply;
  return blend == Blend::Screen ? Composite::Screen : Composite::Over;
}

}  // namespace

Canvas::Canvas(platform::Renderer& renderer, Size design)
    : renderer_(renderer), design_(design), atlas_(renderer), white_(std::make_shared<PictureData>("", Size{1, 1}, [] {
        return platform::Bitmap({1, 1}, 0xffffffff);
      })) {}

void Canvas::begin() {
  ++framesDrawn_;
  atlas_.gather(true);
  beginWalk();
}

bool Canvas::beginAgainWithNewPictures() {
  if (!atlas_.hasDeferred()) {
    atlas_.gather(false);
    return false;
  }
  atlas_.prepareDeferred();
  beginWalk();
  return true;
}

void Canvas::beginWalk() {
  const platform::PixelSize frame = renderer_.beginFrame();
  // Layers are created at the frame's size, so a new size makes the kept ones useless.
  if (std::exchange(frame_, frame) != frame) layers_.clear();
  scale_ = {frame_.width / design_.width, frame_.height / design_.height};
  // The whole frame is the bottom clip, and the frame itself has a cut entry like a layer, so
  // back() is valid with nothing pushed.
  clips_.assign(1, {0, 0, frame_.width, frame_.height});
  cuts_.assign(1, std::nullopt);
  // Also drops quads that an abandoned first walk has left in the batch.
  vertexCount_ = openLayers_ = 0;
  drawCalls_ = 0;
  retarget();
}

// World y grows upwards and pixel y downwards: with a design height of 100 and a scale of 2, a
// world y of 30 becomes (100 - 30) * 2 = 140.
inline Affine Canvas::toPixels(const Affine& m) const {
  return {m.a * scale_.x,  m.b * -scale_.y, m.c * scale_.x,
          m.d * -scale_.y, m.tx * scale_.x, (design_.height - m.ty) * scale_.y};
}

platform::PixelRect Canvas::toPixels(const Rect& world) const {
  const Rect box = toPixels(Affine{}).apply(world);
  const auto pixel = [](float value) {
    // Limited before rounding so that the result fits an int; fmax also turns NaN into -1.
    return static_cast<int>(std::lround(std::fmin(std::fmax(value, -1.0f), kFarthestPixel)));
  };
  // Pixel y grows downwards, so the box's smaller y, its bottom(), is the upper edge on the
  // screen.
  const int left = pixel(box.left()), top = pixel(box.bottom());
  return {left, top, pixel(box.right()) - left, pixel(box.top()) - top};
}

inline platform::Vertex* Canvas::addQuad(platform::GpuTexture& texture, Composite composite) {
  if (&texture != texture_ || composite != composite_) {
    // The waiting quads belong to the old texture and composite, so they must go out before either
    // is replaced.
    flush();
    texture_ = &texture;
    composite_ = composite;
  }
  if (vertexCount_ == vertices_.size()) vertices_.resize(vertexCount_ + kQuadsPerGrowth * kQuadCorners);
  // The pointer is good only until the next addQuad, which may resize the vector or reuse the
  // batch.
  return &vertices_[std::exchange(vertexCount_, vertexCount_ + kQuadCorners)];
}

inline Canvas::PixelBox Canvas::toPixels(const Rect& box, const Affine& toWorld) const {
  const Affine m = toPixels(toWorld);
  return {m.apply(box.origin), Vec2{m.a, m.b} * box.size.width, Vec2{m.c, m.d} * box.size.height};
}

// Only alpha counts in a cut, and multiplying adds none, as on a layer.
inline Blend Canvas::cutBlend(Blend blend) const {
  return cuts_.back() && blend == Blend::Multiply ? Blend::Additive : blend;
}

inline Composite Canvas::compositeFor(Blend blend) const { return cuts_.back().value_or(compositeOf(blend)); }

inline void Canvas::addBox(const TextureArea& area, const PixelBox& box, const DrawState& state, Blend blend) {
  if (!area.texture) return;
  blend = cutBlend(blend);
  platform::Vertex* quad = addQuad(*area.texture, compositeFor(blend));
  const auto [corner, across, up] = box;
  const platform::Rgba color = vertexColor(state, blend);
  const auto [texture, left, top, right, bottom] = area;
  // Corners run bottom left, bottom right, top right, top left. kQuadIndices relies on this order
  // to split the quad along one diagonal.
  quad[0] = {corner.x, corner.y, color, left, bottom};
  quad[1] = {corner.x + across.x, corner.y + across.y, color, right, bottom};
  quad[2] = {corner.x + across.x + up.x, corner.y + across.y + up.y, color, right, top};
  quad[3] = {corner.x + up.x, corner.y + up.y, color, left, top};
}

// Flattened, since it runs for every sprite in every frame.
[[gnu::flatten]] void Canvas::draw(const Picture& picture, const Rect& box, const DrawState& state, Blend blend) {
  if (!picture) return;
  PictureData& data = *picture.data();
  const TextureArea* area = &data.area(atlas_);
  const PixelBox pixels = toPixels(box, state.transform);
  // Compares squared lengths, which spares two square roots for each sprite.
  if (const Size squared{squaredLength(pixels.across), squaredLength(pixels.up)}; data.shimmersAt(squared))
      [[unlikely]] {
    area = &data.reducedArea(atlas_, squared, framesDrawn_);
  }
  addBox(*area, pixels, state, blend);
}

void Canvas::draw(const Picture& picture, const Rect& box, const DrawState& state, Blend blend, const Rect& part) {
  if (!picture) return;
  const TextureArea& whole = picture.data()->area(atlas_);
  // Shares of `part` count from the bottom but down() counts from the top, hence 1 minus: a top()
  // of 1 becomes 0, the picture's upper edge.
  addBox({whole.texture, whole.across(part.left()), whole.down(1 - part.top()), whole.across(part.right()),
          whole.down(1 - part.bottom())},
         toPixels(box, state.transform), state, blend);
}

void Canvas::drawPiece(const Picture& picture, Size size, const std::array<Vec2, 4>& corners, const DrawState& state,
                       Blend blend) {
  if (!picture) return;
  const TextureArea& area = picture.data()->area(atlas_);
  if (!area.texture) return;
  // The corners are shares, so they are first stretched to the size and then carried by the node's
  // transform.
  const Affine m = toPixels(state.transform * Affine{.a = size.width, .d = size.height});
  blend = cutBlend(blend);
  platform::Vertex* vertex = addQuad(*area.texture, compositeFor(blend));
  for (const Vec2 corner : corners) {
    const Vec2 at = m.apply(corner);
    *vertex++ = {at.x, at.y, vertexColor(state, blend), area.across(corner.x), area.down(1 - corner.y)};
  }
}

void Canvas::fill(const Rect& box, const DrawState& state) { draw(white_, box, state); }

[[gnu::noinline]] void Canvas::flush() {
  // Emptied before the early return, so quads that are not drawn do not slip into the next batch.
  const std::size_t count = std::exchange(vertexCount_, 0);
  // A walk that has left out new pictures is drawn again.
  if (count == 0 || clips_.back().empty() || atlas_.hasDeferred()) return;
  const std::size_t indexCount = count / kQuadCorners * kQuadIndices.size();
  // The pattern is the same for every batch, so the list is only ever extended: the second quad
  // adds 4, 5, 6, 4, 6, 7.
  while (indices_.size() < indexCount) {
    const auto first = static_cast<int>(indices_.size() / kQuadIndices.size() * kQuadCorners);
    for (const int corner : kQuadIndices) indices_.push_back(first + corner);
  }
  renderer_.draw(*texture_, composite_, {vertices_.data(), count}, {indices_.data(), indexCount});
  ++drawCalls_;
}

void Canvas::retarget() {
  renderer_.setTarget(openLayers_ > 0 ? layers_[openLayers_ - 1].get() : nullptr, clips_.back());
}

void Canvas::pushClip(const Rect& world) {
  // Quads already gathered were meant for the old clip, so they are drawn before it changes.
  flush();
  // Intersecting with the clip below means a nested clip can only narrow it.
  clips_.push_back(platform::intersection(clips_.back(), toPixels(world)));
  retarget();
}

void Canvas::popClip() {
  flush();
  clips_.pop_back();
  retarget();
}

void Canvas::pushLayer() {
  flush();
  if (openLayers_ == layers_.size()) layers_.push_back(renderer_.createLayer(frame_));
  ++openLayers_;
  // The new layer starts without a cut, even when opened during one; the outer cut applies again
  // after popLayer.
  cuts_.emplace_back();
  retarget();
  // A layer is reused with its old contents, so it is cleared, once retarget has made it the
  // target.
  renderer_.clearLayer();
}

void Canvas::popLayer(Composite composite) {
  // The order matters: the contents must be flushed while the layer is still the target, and the
  // target below must be set before the layer's own quad is flushed.
  flush();
  cuts_.pop_back();
  platform::Vertex* vertex = addQuad(*layers_[--openLayers_], composite);
  retarget();
  for (const Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
    *vertex++ = {corner.x * frame_.width, corner.y * frame_.height, {255, 255, 255, 255}, corner.x, corner.y};
  }
  // Drawn at once, because the next pushLayer may clear and refill this same layer.
  flush();
}

void Canvas::beginCut(Composite cut) {
  flush();
  cuts_.back() = cut;
}

void Canvas::endCut() {
  flush();
  cuts_.back().reset();
}

bool Canvas::shows(const Rect& world) const { return !platform::intersection(clips_.back(), toPixels(world)).empty(); }

Vec2 Canvas::snapped(Vec2 world) const {
  // The bias keeps a point halfway between two pixels from flickering between them.
  constexpr float kBias = 0.501f;
  // At a scale of 2, 10.3 becomes 20.6, is floored with the bias to 21, and returns as 10.5.
  return {std::floor(world.x * scale_.x + kBias) / scale_.x, std::floor(world.y * scale_.y + kBias) / scale_.y};
}

}  // namespace engine
