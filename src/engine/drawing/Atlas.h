#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/Renderer.h"

namespace engine {

class PictureData;

// A rectangle of a texture, in shares of its size from the top left.
struct TextureArea {
  platform::GpuTexture* texture = nullptr;
  float left = 0, top = 0, right = 0, bottom = 0;

  // From shares of this rectangle. SDL refuses a whole batch for one coordinate that rounding has pushed past the edge.
  float across(float share) const { return std::clamp(left + share * (right - left), 0.0f, 1.0f); }
  float down(float share) const { return std::clamp(top + share * (bottom - top), 0.0f, 1.0f); }
};

// Puts bitmaps on the graphics card. Small ones share pages, so that they can be drawn in one call.
class Atlas {
  struct Page;

 public:
  // A bitmap's place, which is free again when this goes.
  class Slot {
   public:
    Slot(std::shared_ptr<Page> page, const platform::PixelRect& rect, const TextureArea& area);
    Slot(const Slot&) = delete;
    Slot& operator=(const Slot&) = delete;
    ~Slot();

    const TextureArea& area() const { return area_; }

   private:
    std::shared_ptr<Page> page_;
    platform::PixelRect rect_;
    TextureArea area_;
  };

  explicit Atlas(platform::Renderer& renderer) : renderer_(renderer) {}

  // Nothing for an empty bitmap.
  std::unique_ptr<Slot> upload(const platform::Bitmap& bitmap);
  int uploads() const { return uploads_; }

  // While the atlas gathers, a picture that can be painted on any thread is only noted, and stays unplaced. The noted
  // ones are then painted side by side, so that a screen of new pictures waits for its largest rather than for all.
  void gather(bool gathering) { gathering_ = gathering; }
  // Whether it noted the picture.
  bool defers(std::shared_ptr<PictureData> picture);
  bool hasDeferred() const { return !deferred_.empty(); }
  // Paints what it noted, and gathers no more.
  void prepareDeferred();

 private:
  std::unique_ptr<Slot> uploadAlone(const platform::Bitmap& bitmap);
  std::unique_ptr<Slot> uploadShared(const platform::Bitmap& bitmap);
  std::shared_ptr<Page> makeSharedPage();

  platform::Renderer& renderer_;
  std::vector<std::weak_ptr<Page>> sharedPages_;
  std::shared_ptr<Page> spare_;  // made ahead, for the first small picture
  int uploads_ = 0;
  bool gathering_ = false;
  std::vector<std::shared_ptr<PictureData>> deferred_;
};

}  // namespace engine
