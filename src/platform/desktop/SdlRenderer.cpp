/*
 * Draws textured triangles with premultiplied colours into an SDL window or into layers off
 * screen. A frame starts with beginFrame, which measures the window and keeps the area between the
 * bars in frame_; setTarget and readFrame rely on that value. setTarget chooses the window or a
 * layer, draw adds to whichever is current, and present shows the result.
 */
#include "platform/desktop/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace platform {
namespace {

constexpr SDL_PixelFormatEnum kFormat = SDL_PIXELFORMAT_ARGB8888;

SDL_Rect toSdl(const PixelRect& rect) { return {rect.x, rect.y, rect.width, rect.height}; }

// The result is source times the first factor plus target times the second, for colour and alpha
// alike. With Over, the half-transparent white 0x80808080 on opaque black gives 128 + 0 for a
// colour and 128 + 255 * 127 / 255 = 255 for alpha.
SDL_BlendMode blendMode(Composite composite) {
  const auto of = [](SDL_BlendFactor source, SDL_BlendFactor target) {
    return SDL_ComposeCustomBlendMode(source, target, SDL_BLENDOPERATION_ADD, source, target, SDL_BLENDOPERATION_ADD);
  };
  switch (composite) {
    case Composite::Multiply:
      return of(SDL_BLENDFACTOR_DST_COLOR, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
    case Composite::Screen:
      return of(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR);
    // The source adds no colour in the two Keep modes: its alpha is a mask that scales what the
    // target already holds.
    case Composite::KeepInside:
      return of(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA);
    case Composite::KeepOutside:
      return of(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
    case Composite::Over:
      break;
  }
  return of(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
}

class SdlTexture final : public GpuTexture {
 public:
  SdlTexture(SDL_Renderer* renderer, PixelSize size, SDL_TextureAccess access)
      : texture_(SDL_CreateTexture(renderer, kFormat, access, size.width, size.height), SDL_DestroyTexture) {
    if (!texture_) throw std::runtime_error(std::string("cannot make a texture: ") + SDL_GetError());
  }

  void upload(const Bitmap& bitmap, int x, int y) override {
    const SDL_Rect area{x, y, bitmap.width, bitmap.height};
    SDL_UpdateTexture(texture_.get(), &area, bitmap.pixels.data(), bitmap.width * 4);
  }

  // The cast holds because createTexture and createLayer make nothing but SdlTexture. Null stays
  // null, which SDL takes for the window when it sets a target.
  static SDL_Texture* of(GpuTexture* texture) {
    return texture ? static_cast<SdlTexture*>(texture)->texture_.get() : nullptr;
  }

 private:
  std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)> texture_;
};

}  // namespace

// The height follows from the width after that was cut to the window, so one rule serves wide and
// tall windows. For 1280x1024 at 16:9, the width is min(1280, 1820) = 1280, the height 720, and
// the bars above and below take 152 each. Sides of at least 1 keep pointerEvent from dividing by
// zero.
PixelRect letterBox(PixelSize window, float aspectRatio) {
  const int width = std::max(1, std::min<int>(window.width, std::lround(window.height * aspectRatio)));
  const int height = std::max(1, std::min<int>(window.height, std::lround(width / aspectRatio)));
  return {(window.width - width) / 2, (window.height - height) / 2, width, height};
}

SdlRenderer::SdlRenderer(SDL_Window* window, float aspectRatio, bool waitForDisplay) : aspectRatio_(aspectRatio) {
  // Set before anything is created: SDL reads the filter when it makes a texture, and batching
  // when it makes the renderer.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  // The software renderer is no fallback: it lacks the blend modes for premultiplied alpha and masks.
  renderer_ = SDL_CreateRenderer(
      window, -1,
      SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | (waitForDisplay ? SDL_RENDERER_PRESENTVSYNC : 0));
  if (!renderer_) throw std::runtime_error(std::string("cannot draw with OpenGL: ") + SDL_GetError());
}

// SDL frees a renderer's textures along with it, so textures and layers must be gone before this
// runs.
SdlRenderer::~SdlRenderer() { SDL_DestroyRenderer(renderer_); }

std::unique_ptr<GpuTexture> SdlRenderer::createTexture(PixelSize size) {
  return std::make_unique<SdlTexture>(renderer_, size, SDL_TEXTUREACCESS_STATIC);
}

std::unique_ptr<GpuTexture> SdlRenderer::createLayer(PixelSize size) {
  return std::make_unique<SdlTexture>(renderer_, size, SDL_TEXTUREACCESS_TARGET);
}

PixelSize SdlRenderer::frameSize() {
  PixelSize window;
  SDL_GetRendererOutputSize(renderer_, &window.width, &window.height);
  const PixelRect frame = letterBox(window, aspectRatio_);
  return {frame.width, frame.height};
}

PixelSize SdlRenderer::beginFrame() {
  // The window must be the target before it is measured and cleared, since a layer may still be
  // set from the last frame.
  SDL_SetRenderTarget(renderer_, nullptr);
  PixelSize window;
  SDL_GetRendererOutputSize(renderer_, &window.width, &window.height);
  frame_ = letterBox(window, aspectRatio_);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, SDL_ALPHA_OPAQUE);
  // Clearing ignores viewport and clip, so the bars turn black as well.
  SDL_RenderClear(renderer_);
  return {frame_.width, frame_.height};
}

void SdlRenderer::setTarget(GpuTexture* layer, const PixelRect& clip) {
  SDL_SetRenderTarget(renderer_, SdlTexture::of(layer));
  const SDL_Rect viewport = toSdl(frame_), scissor = toSdl(clip);
  // A layer is drawn to in full, while on the window coordinates start at the corner of the frame,
  // inside the bars. The clip is relative to this viewport, so it is set afterwards.
  SDL_RenderSetViewport(renderer_, layer ? nullptr : &viewport);
  // Layers are upside down to the frame, and SDL does not flip a clip that seems unchanged.
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_RenderSetClipRect(renderer_, &scissor);
}

void SdlRenderer::clearLayer() {
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, SDL_ALPHA_TRANSPARENT);
  SDL_RenderClear(renderer_);
}

void SdlRenderer::draw(GpuTexture& texture, Composite composite, std::span<const Vertex> vertices,
                       std::span<const int> indices) {
  static_assert(sizeof(Rgba) == sizeof(SDL_Color));
  constexpr int kStride = sizeof(Vertex);
  SDL_Texture* sdlTexture = SdlTexture::of(&texture);
  SDL_SetTextureBlendMode(sdlTexture, blendMode(composite));
  // SDL reads positions, colours and texture coordinates through three pointers into the first
  // vertex, each moving on by a whole Vertex. There must be at least one vertex, as front() has no
  // answer for an empty span.
  const Vertex& first = vertices.front();
  SDL_RenderGeometryRaw(renderer_, sdlTexture, &first.x, kStride, reinterpret_cast<const SDL_Color*>(&first.color),
                        kStride, &first.u, kStride, static_cast<int>(vertices.size()), indices.data(),
                        static_cast<int>(indices.size()), sizeof(int));
}

// Needs a beginFrame before it for the size, and has to come before present, after which SDL no
// longer vouches for the pixels.
Bitmap SdlRenderer::readFrame() {
  Bitmap bitmap({frame_.width, frame_.height});
  SDL_RenderReadPixels(renderer_, nullptr, kFormat, bitmap.pixels.data(), bitmap.width * 4);
  // The alpha read from a window says nothing about the picture, so it is made opaque: 0x00336699
  // becomes 0xff336699.
  for (std::uint32_t& pixel : bitmap.pixels) pixel |= 0xff000000;
  return bitmap;
}

void SdlRenderer::present() { SDL_RenderPresent(renderer_); }

}  // namespace platform
