/*
 * Looks up a gift's picture path by id in the catalogue and loads the image for the owner. For an
 * id below 1, a gift without a path or a failed load, `onLoaded` is simply not called.
 */
#include "app/picture/GiftPicture.h"

#include "app/Catalogues.h"
#include "app/Services.h"
#include "app/Util.h"

namespace app {

void loadGiftPicture(const base::Owner& owner, int giftId, std::function<void(const engine::Picture&)> onLoaded) {
  if (giftId <= 0) return;
  const std::string path = catalogues::gifts()[std::to_string(giftId)]["img"].asString();
  if (path.empty()) return;
  const auto arrive = [onLoaded = std::move(onLoaded)](const poker::ImageLoader::Result& result) {
    if (result) onLoaded(result.picture);
  };
  qv().images.loadImage(owner, Util::getIconUrl(path), arrive, poker::CACHE_TYPE_GIFT);
}

}  // namespace app
