#include "room/GiftPictures.h"

#include <algorithm>

#include "app/Catalogues.h"
#include "app/Services.h"
#include "app/Util.h"
#include "engine/Sprite.h"

namespace room {
namespace {

constexpr float kGiftScale = 0.55f;
// Whatever the server's picture measures, it must not cover the seat.
constexpr float kLargestGift = 60;

}  // namespace

void loadGiftPicture(const base::Owner& owner, int giftId, std::function<void(const Picture&)> onLoaded) {
  if (giftId <= 0) return;
  const std::string path = app::catalogues::gifts()[std::to_string(giftId)]["img"].asString();
  if (path.empty()) return;
  const auto arrive = [onLoaded = std::move(onLoaded)](const poker::ImageLoader::Result& result) {
    if (result) onLoaded(result.picture);
  };
  qv().images.loadImage(owner, app::Util::getIconUrl(path), arrive, poker::CACHE_TYPE_GIFT);
}

void showGiftPicture(Sprite& sprite, const Picture& picture) {
  sprite.setPicture(picture);
  sprite.setScale(std::min(kGiftScale, kLargestGift / std::max({sprite.width(), sprite.height(), 1.f})));
}

}  // namespace room
