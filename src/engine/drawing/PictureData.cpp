#include "engine/drawing/PictureData.h"

namespace engine {

PictureData::PictureData(std::string name, Size size, Painter painter)
    : size_(size), name_(std::move(name)), painter_(std::move(painter)) {}

PictureData::PictureData(std::string name, Picture sheet, const platform::PixelRect& rect)
    : size_{static_cast<float>(rect.width), static_cast<float>(rect.height)},
      name_(std::move(name)),
      sheet_(std::move(sheet)),
      rect_(rect) {}

platform::Bitmap PictureData::paint() const {
  if (!sheet_) return painter_();
  const platform::Bitmap whole = sheet_.data()->paint();
  const float density = whole.width / sheet_.size().width;
  const auto pixels = [density](int units) { return static_cast<int>(units * density); };
  const platform::PixelRect part{pixels(rect_.x), pixels(rect_.y), pixels(rect_.width), pixels(rect_.height)};
  return platform::resampled(whole, part, {part.width, part.height});
}

void PictureData::place(Atlas& atlas) {
  placed_ = true;
  if (!sheet_) {
    slot_ = atlas.upload(paint());
    if (slot_) area_ = slot_->area();
    return;
  }
  const TextureArea& whole = sheet_.data()->area(atlas);
  const auto [width, height] = sheet_.size();
  area_ = {whole.texture, whole.across(rect_.x / width), whole.down(rect_.y / height),
           whole.across((rect_.x + size_.width) / width), whole.down((rect_.y + size_.height) / height)};
}

Picture PictureData::variant(const std::string& key, Size size, Painter painter) {
  auto data = variants_[key].lock();
  if (!data) variants_[key] = data = std::make_shared<PictureData>(name_, size, std::move(painter));
  return Picture(std::move(data));
}

}  // namespace engine
