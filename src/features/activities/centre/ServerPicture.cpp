/*
 * Joins a picture's path to the player's image host and hands the loaded picture to a callback.
 */
#include "features/activities/centre/ServerPicture.h"

#include "app/Services.h"
#include "app/player/PlayerManager.h"
#include "base/Url.h"

namespace activities {

void loadServerPicture(const base::Owner& owner, const base::Json& path, std::function<void(ui::Picture)> arrive,
                       poker::CacheType cache) {
  const std::string shown = path.asString();
  if (shown.empty()) return;
  qv().images.loadImage(
      owner, base::joinUrl(qv().player.getImgUrl(), shown),
      [arrive = std::move(arrive)](const poker::ImageLoader::Result& result) {
        // A failed load ends here without word to the caller, so whatever stood in the picture's
        // place remains.
        if (result) arrive(result.picture);
      },
      cache);
}

}  // namespace activities
