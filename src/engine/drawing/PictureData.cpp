/*
 * Paints pictures and finds their place on the graphics card when their area is first asked for. A
 * picture with a painter uploads its own pixels, while a frame computes its area from that of its
 * sheet. Placing also records the size in pixels, from which reducedArea() judges whether to draw
 * from a chain of halved copies, each a PictureData of its own.
 */
#include "engine/drawing/PictureData.h"

#include <utility>

namespace engine {
namespace {

// Beyond this the frames of a sheet would run into each other.
constexpr int kMostHalvings = 3;

}  // namespace

PictureData::PictureData(std::string name, Size size, Painter painter, Painting painting)
    : size_(size), name_(std::move(name)), painter_(std::move(painter)), painting_(painting) {}

// The painter stays empty; a set sheet_ is what marks a frame, and the other methods test it
// first.
PictureData::PictureData(std::string name, Picture sheet, const platform::PixelRect& rect)
    : size_{static_cast<float>(rect.width), static_cast<float>(rect.height)},
      name_(std::move(name)),
      sheet_(std::move(sheet)),
      rect_(rect) {}

platform::Bitmap PictureData::paint() const {
  if (!sheet_) return painter_();
  const platform::Bitmap whole = sheet_.data()->paint();
  // A sheet of size 100 painted 200 pixels wide has density 2, so a frame at x 10 is cut from
  // pixel 20.
  const float density = whole.width / sheet_.size().width;
  const auto pixels = [density](int units) { return static_cast<int>(units * density); };
  const platform::PixelRect part{pixels(rect_.x), pixels(rect_.y), pixels(rect_.width), pixels(rect_.height)};
  return platform::resampled(whole, part, {part.width, part.height});
}

void PictureData::prepare() { prepared_ = paint(); }

void PictureData::place(Atlas& atlas) {
  if (!sheet_) {
    // Leaves placed_ false, so that the next area() tries again. Prepared pixels are never
    // deferred anew.
    if (painting_ == Painting::anywhere && !prepared_ && atlas.defers(shared_from_this())) return;
    // Set before painting, so a painter that throws is not run again at every draw.
    placed_ = true;
    const platform::Bitmap bitmap = prepared_ ? *std::exchange(prepared_, std::nullopt) : paint();
    pixels_ = {bitmap.width, bitmap.height};
    slot_ = atlas.upload(bitmap);
    if (slot_) area_ = slot_->area();
    return;
  }
  const TextureArea& whole = sheet_.data()->area(atlas);
  // The sheet was deferred, so its frame must wait as well.
  if (!sheet_.data()->placed_) return;
  placed_ = true;
  const auto [width, height] = sheet_.size();
  // If the sheet fills 0 to 0.5 of a texture, a frame from 20 to 30 of its 100 units gets 0.1 to
  // 0.15.
  area_ = {whole.texture, whole.across(rect_.x / width), whole.down(rect_.y / height),
           whole.across((rect_.x + size_.width) / width), whole.down((rect_.y + size_.height) / height)};
  const Size sheetPixels = sheet_.data()->pixels_;
  pixels_ = {size_.width * sheetPixels.width / width, size_.height * sheetPixels.height / height};
}

const TextureArea& PictureData::reducedArea(Atlas& atlas, Size squared, std::uint64_t frame) {
  bool atRest = false;
  // Only the first small draw in a frame is compared; it is at rest when the frame just before
  // began with the same size.
  if (const auto before = std::exchange(smallFrame_, frame); before != frame) {
    atRest = std::exchange(smallSize_, squared) == squared && before + 1 == frame;
  }
  PictureData* level = this;
  // A picture 400 pixels square in a box of 90 is halved to 200 and then to 100, where it stops
  // because twice 90 exceeds 100.
  for (int halvings = 0; halvings < kMostHalvings && level->shimmersAt(squared); ++halvings) {
    // A copy that already exists is used at once; only making one waits for rest.
    if (!atRest && !level->half_) break;
    PictureData* smaller = level->half().data();
    // A copy without a texture, deferred or broken, leaves the last good level in use.
    if (!smaller->area(atlas).texture) break;
    level = smaller;
  }
  return level->area_;
}

// Frames share the half of their sheet, and so stay in one batch.
const Picture& PictureData::half() {
  if (half_) return half_;
  if (sheet_) return half_ = Picture(std::make_shared<PictureData>(name_, sheet_.data()->half(), rect_));
  // Paints from the recipe again at full size. Rounding up turns 5 pixels into 3 and keeps 1 from
  // becoming 0.
  return half_ = Picture(std::make_shared<PictureData>(name_, size_, [this] {
           const platform::Bitmap whole = paint();
           return platform::resampled(whole, {0, 0, whole.width, whole.height},
                                      {(whole.width + 1) / 2, (whole.height + 1) / 2});
         }));
}

// The key alone decides: while a variant is held, the size and painter given here are ignored, so
// the key must tell them apart.
Picture PictureData::variant(const std::string& key, Size size, Painter painter) {
  auto data = variants_[key].lock();
  if (!data) variants_[key] = data = std::make_shared<PictureData>(name_, size, std::move(painter));
  return Picture(std::move(data));
}

}  // namespace engine
