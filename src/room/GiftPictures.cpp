#include "room/GiftPictures.h"

#include <algorithm>

#include "engine/Sprite.h"

namespace room {
namespace {

constexpr float kGiftScale = 0.55f;
// Whatever the server's picture measures, it must not cover the seat.
constexpr float kLargestGift = 60;

}  // namespace

void showGiftPicture(Sprite& sprite, const Picture& picture) {
  sprite.setPicture(picture);
  sprite.setScale(std::min(kGiftScale, kLargestGift / std::max({sprite.width(), sprite.height(), 1.f})));
}

}  // namespace room
