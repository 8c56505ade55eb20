#include "platform/QuietRenderer.h"

#include <cstring>

namespace platform {
namespace {

// Forwards to the window's texture, and counts what it uploads.
class CountedTexture final : public GpuTexture {
 public:
  CountedTexture(std::unique_ptr<GpuTexture> texture, std::uint64_t& uploads)
      : texture_(std::move(texture)), uploads_(uploads) {}

  void upload(const Bitmap& bitmap, int x, int y) override {
    texture_->upload(bitmap, x, y);
    ++uploads_;
  }

  static GpuTexture* inner(GpuTexture* texture) {
    return texture ? static_cast<CountedTexture*>(texture)->texture_.get() : nullptr;
  }

 private:
  std::unique_ptr<GpuTexture> texture_;
  std::uint64_t& uploads_;
};

template <typename T>
bool sameBytes(const std::vector<T>& a, const std::vector<T>& b) {
  return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

}  // namespace

void QuietRenderer::Frame::clear() {
  calls.clear();
  vertices.clear();
  indices.clear();
}

bool QuietRenderer::Frame::operator==(const Frame& other) const {
  return size == other.size && calls == other.calls && sameBytes(vertices, other.vertices) &&
         sameBytes(indices, other.indices);
}

std::unique_ptr<GpuTexture> QuietRenderer::createTexture(PixelSize size) {
  return std::make_unique<CountedTexture>(window_.createTexture(size), uploads_);
}

std::unique_ptr<GpuTexture> QuietRenderer::createLayer(PixelSize size) {
  return std::make_unique<CountedTexture>(window_.createLayer(size), uploads_);
}

PixelSize QuietRenderer::beginFrame() {
  frame_.clear();
  frame_.size = window_.frameSize();
  passing_ = false;
  return frame_.size;
}

void QuietRenderer::setTarget(GpuTexture* layer, const PixelRect& clip) {
  record({.kind = Call::Kind::target, .texture = layer, .clip = clip});
}

void QuietRenderer::clearLayer() { record({.kind = Call::Kind::clear}); }

void QuietRenderer::draw(GpuTexture& texture, Composite composite, std::span<const Vertex> vertices,
                         std::span<const int> indices) {
  frame_.vertices.insert(frame_.vertices.end(), vertices.begin(), vertices.end());
  frame_.indices.insert(frame_.indices.end(), indices.begin(), indices.end());
  record({.kind = Call::Kind::draw, .texture = &texture, .composite = composite});
}

void QuietRenderer::record(const Call& call) {
  Call& recorded = frame_.calls.emplace_back(call);
  recorded.vertexEnd = frame_.vertices.size();
  recorded.indexEnd = frame_.indices.size();
  if (passing_) pass(frame_.calls.size() - 1);
}

Bitmap QuietRenderer::readFrame() {
  if (!passing_) passFrame();
  passing_ = true;
  return window_.readFrame();
}

void QuietRenderer::present() {
  const bool same = !stale_ && uploads_ == uploadsOnShow_ && frame_ == onShow_;
  if (same && !passing_) {
    ++skipped_;
    return;
  }
  if (!passing_) passFrame();
  window_.present();
  ++shown_;
  std::swap(frame_, onShow_);
  uploadsOnShow_ = uploads_;
  stale_ = passing_ = false;
}

void QuietRenderer::passFrame() {
  window_.beginFrame();
  for (std::size_t call = 0; call < frame_.calls.size(); ++call) pass(call);
}

void QuietRenderer::pass(std::size_t number) {
  const Call& call = frame_.calls[number];
  switch (call.kind) {
    case Call::Kind::target:
      return window_.setTarget(CountedTexture::inner(call.texture), call.clip);
    case Call::Kind::clear:
      return window_.clearLayer();
    case Call::Kind::draw:
      break;
  }
  const std::size_t firstVertex = number == 0 ? 0 : frame_.calls[number - 1].vertexEnd;
  const std::size_t firstIndex = number == 0 ? 0 : frame_.calls[number - 1].indexEnd;
  window_.draw(*CountedTexture::inner(call.texture), call.composite,
               std::span(frame_.vertices).subspan(firstVertex, call.vertexEnd - firstVertex),
               std::span(frame_.indices).subspan(firstIndex, call.indexEnd - firstIndex));
}

}  // namespace platform
