/*
 * Gives out light handles to shared picture data and derives new pictures from them: gray, round,
 * masked or a part. The first three ask the data for a variant under a text key and hand it a
 * function that makes the pixels. An empty handle gives empty results throughout.
 */
#include "engine/Picture.h"

#include <algorithm>
#include <cmath>

#include "engine/Services.h"
#include "engine/drawing/PictureData.h"

namespace engine {
namespace {

// Pixels for each design unit of a cut-out picture, so that it stays sharp in a large window. More would shimmer in a
// small one.
constexpr float kCutOutDensity = 1.5f;
constexpr float kLargestCutOut = 2048;

// 40 units make 60 pixels; 2000 would make 3000 and are held to 2048. Even a size of 0 gives one
// pixel.
int cutOutPixels(float units) {
  return static_cast<int>(std::clamp(std::round(units * kCutOutDensity), 1.0f, kLargestCutOut));
}

// The largest central part of the picture that has the mask's shape, cut to the mask.
platform::Bitmap cutOut(const platform::Bitmap& picture, const platform::Bitmap& mask) {
  if (picture.empty() || mask.empty()) return {};
  // The smaller ratio keeps the cut inside the picture: for 200 by 100 and a mask of 60 by 60 it
  // is 1.67, so the middle 100 by 100 is taken and resampled to 60 by 60.
  const double scale = std::min(1.0 * picture.width / mask.width, 1.0 * picture.height / mask.height);
  const int width = std::max<int>(1, std::lround(mask.width * scale));
  const int height = std::max<int>(1, std::lround(mask.height * scale));
  platform::Bitmap result = platform::resampled(
      picture, {(picture.width - width) / 2, (picture.height - height) / 2, width, height}, mask.size());
  platform::applyMask(result, mask);
  return result;
}

}  // namespace

Picture::Picture(std::string_view name) : Picture(name.empty() ? Picture() : services().textures.picture(name)) {}

const std::string& Picture::name() const {
  static const std::string kNone;
  return data_ ? data_->name() : kNone;
}

Size Picture::size() const { return data_ ? data_->size() : Size{}; }

Picture Picture::gray() const {
  if (!data_) return {};
  // The function captures the data and not this handle, so it does not depend on how long the
  // handle lives.
  return data_->variant("gray", size(), [original = data_] {
    platform::Bitmap bitmap = original->paint();
    platform::turnGray(bitmap);
    return bitmap;
  });
}

Picture Picture::round(float diameter) const {
  if (!data_) return {};
  const std::string key = "round " + std::to_string(diameter);
  // A round bitmap that the data already has is used as it is, in place of cutting one.
  if (auto made = data_->madeRound()) return data_->variant(key, {diameter, diameter}, [made] { return *made; });
  return data_->variant(key, {diameter, diameter},
                        [original = data_, diameter] { return cutRound(original->paint(), diameter); });
}

platform::Bitmap Picture::cutRound(const platform::Bitmap& pixels, float diameter) {
  return cutOut(pixels, platform::disc(cutOutPixels(diameter)));
}

Picture Picture::maskedBy(const Picture& mask) const {
  if (!data_ || !mask) return {};
  return data_->variant("mask " + mask.name(), mask.size(), [original = data_, mask] {
    const platform::Bitmap shape = mask.data()->paint();
    const platform::PixelSize pixels{cutOutPixels(mask.size().width), cutOutPixels(mask.size().height)};
    return cutOut(original->paint(), platform::resampled(shape, {0, 0, shape.width, shape.height}, pixels));
  });
}

// The part is clipped to the picture: x -10 with width 30 leaves 0 to 20. An empty handle has size
// 0, so nothing is left.
Picture Picture::part(int x, int y, int width, int height) const {
  const platform::PixelRect whole{0, 0, static_cast<int>(size().width), static_cast<int>(size().height)};
  const platform::PixelRect rect = platform::intersection({x, y, width, height}, whole);
  return rect.empty() ? Picture() : Picture(std::make_shared<PictureData>(name(), *this, rect));
}

}  // namespace engine
