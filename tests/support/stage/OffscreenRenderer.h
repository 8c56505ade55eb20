#pragma once

#include <memory>

#include "platform/Renderer.h"

namespace platform {
class Window;
}

namespace support {

// The real renderer, drawing into memory. It starts OpenGL only when it is first used, which most tests never do.
class OffscreenRenderer final : public platform::Renderer {
 public:
  explicit OffscreenRenderer(platform::PixelSize size);
  ~OffscreenRenderer() override;

  bool isOpen() const { return window_ != nullptr; }

  std::unique_ptr<platform::GpuTexture> createTexture(platform::PixelSize size) override {
    return real().createTexture(size);
  }
  std::unique_ptr<platform::GpuTexture> createLayer(platform::PixelSize size) override {
    return real().createLayer(size);
  }
  platform::PixelSize frameSize() override { return real().frameSize(); }
  platform::PixelSize beginFrame() override { return real().beginFrame(); }
  void setTarget(platform::GpuTexture* layer, const platform::PixelRect& clip) override {
    real().setTarget(layer, clip);
  }
  void clearLayer() override { real().clearLayer(); }
  void draw(platform::GpuTexture& texture, platform::Composite composite, std::span<const platform::Vertex> vertices,
            std::span<const int> indices) override {
    real().draw(texture, composite, vertices, indices);
  }
  platform::Bitmap readFrame() override { return real().readFrame(); }
  void present() override { real().present(); }

 private:
  Renderer& real();

  platform::PixelSize size_;
  std::unique_ptr<platform::Window> window_;
};

// SDL unloads the driver with its last window. Whatever the driver still held would then count as leaked by no known
// library, and the next window would have to load it again.
void keepGraphicsDriverLoaded();

}  // namespace support
