#pragma once

#include <memory>
#include <optional>
#include <span>

#include "platform/Bitmap.h"

namespace platform {

// A corner of a triangle, in pixels from the top left of the frame. The colour is premultiplied.
struct Vertex {
  float x, y;
  Rgba color;
  float u, v;
};

// How drawn pixels combine with those already there. The last two only use the drawn alpha.
enum class Composite { Over, Multiply, Screen, KeepInside, KeepOutside };

// Pixels on the graphics card. It must not outlive its renderer.
class GpuTexture {
 public:
  virtual ~GpuTexture() = default;
  virtual void upload(const Bitmap& bitmap, int x, int y) = 0;
};

// Draws textured triangles into the window's frame or into a layer.
class Renderer {
 public:
  virtual ~Renderer() = default;

  virtual std::unique_ptr<GpuTexture> createTexture(PixelSize size) = 0;
  // A texture that can be drawn into.
  virtual std::unique_ptr<GpuTexture> createLayer(PixelSize size) = 0;

  // The size that a frame begun now would have.
  virtual PixelSize frameSize() = 0;
  // Starts a black frame and gives its size: the part of the window that has the design's shape.
  virtual PixelSize beginFrame() = 0;
  // No layer means the frame. Drawing stays within the clip.
  virtual void setTarget(GpuTexture* layer, const PixelRect& clip) = 0;
  // Makes the current layer transparent.
  virtual void clearLayer() = 0;
  virtual void draw(GpuTexture& texture, Composite composite, std::span<const Vertex> vertices,
                    std::span<const int> indices) = 0;
  // The frame so far; call it before present().
  virtual Bitmap readFrame() = 0;
  virtual void present() = 0;
};

}  // namespace platform
