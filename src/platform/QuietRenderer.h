#pragma once

#include <cstdint>
#include <vector>

#include "platform/Renderer.h"

namespace platform {

// Hands a frame to the window only when it differs from the one on show, so that a screen at rest costs neither the
// processor nor the graphics driver a thing. Two frames are alike when their calls, their vertices and the pixels of
// the textures they use are.
class QuietRenderer final : public Renderer {
 public:
  explicit QuietRenderer(Renderer& window) : window_(window) {}

  // The next frame is handed on in any case: the window has lost what it showed.
  void redraw() { stale_ = true; }
  // Frames that were handed on to the window, and those that were not.
  std::uint64_t framesShown() const { return shown_; }
  std::uint64_t framesSkipped() const { return skipped_; }

  std::unique_ptr<GpuTexture> createTexture(PixelSize size) override;
  std::unique_ptr<GpuTexture> createLayer(PixelSize size) override;
  PixelSize frameSize() override { return window_.frameSize(); }
  PixelSize beginFrame() override;
  void setTarget(GpuTexture* layer, const PixelRect& clip) override;
  void clearLayer() override;
  void draw(GpuTexture& texture, Composite composite, std::span<const Vertex> vertices,
            std::span<const int> indices) override;
  Bitmap readFrame() override;
  void present() override;

 private:
  struct Call {
    enum class Kind { target, clear, draw } kind;
    GpuTexture* texture = nullptr;  // the layer of a target
    Composite composite = Composite::Over;
    PixelRect clip;
    std::size_t vertexEnd = 0, indexEnd = 0;
    bool operator==(const Call&) const = default;
  };

  struct Frame {
    PixelSize size;
    std::vector<Call> calls;
    std::vector<Vertex> vertices;
    std::vector<int> indices;

    void clear();
    bool operator==(const Frame& other) const;
  };

  void record(const Call& call);
  // Hands the frame so far, or one call of it, to the window.
  void passFrame();
  void pass(std::size_t call);

  Renderer& window_;
  Frame frame_, onShow_;
  // Counts every upload, which may change a texture under unchanged vertices.
  std::uint64_t uploads_ = 0, uploadsOnShow_ = 0;
  bool stale_ = true;
  // After a read the frame goes straight to the window.
  bool passing_ = false;
  std::uint64_t shown_ = 0, skipped_ = 0;
};

}  // namespace platform
