#pragma once

#include "platform/Renderer.h"

struct SDL_Renderer;
struct SDL_Window;

namespace platform {

// Draws into an SDL window through OpenGL, with black bars where the window's shape differs from the design's.
class SdlRenderer final : public Renderer {
 public:
  // Throws std::runtime_error when the machine cannot draw.
  SdlRenderer(SDL_Window* window, float aspectRatio, bool waitForDisplay);
  ~SdlRenderer() override;

  std::unique_ptr<GpuTexture> createTexture(PixelSize size) override;
  std::unique_ptr<GpuTexture> createLayer(PixelSize size) override;
  PixelSize frameSize() override;
  PixelSize beginFrame() override;
  void setTarget(GpuTexture* layer, const PixelRect& clip) override;
  void clearLayer() override;
  void draw(GpuTexture& texture, Composite composite, std::span<const Vertex> vertices,
            std::span<const int> indices) override;
  Bitmap readFrame() override;
  void present() override;

 private:
  SDL_Renderer* renderer_;
  float aspectRatio_;
  PixelRect frame_;
};

// The largest centred rectangle of the given shape.
PixelRect letterBox(PixelSize window, float aspectRatio);

}  // namespace platform
