/*
 * Shows either the stored avatar, loaded through the image cache, or the default picture for a
 * gender. Both ways end in setHeaderTex.
 */
#include "features/profile/Portrait.h"

#include "app/Services.h"
#include "app/player/PlayerManager.h"
#include "app/views/Avatar.h"
#include "ui/Res.h"

namespace profile {

Portrait::Portrait() : HeaderNode(Res::Common_default_man, {kDiameter, kDiameter}, Res::Common_userinfo_header_bg_2) {}

void Portrait::showStored(poker::ImageLoader::Fetch fetch) {
  const std::string address = app::Avatar::addressOf(qv().player.getIcon());
  if (address.empty()) return showDefault(qv().player.getGender());
  const auto arrive = [this](const poker::ImageLoader::Result& result) { setHeaderTex(result.picture); };
  qv().images.loadAndCacheImage(*this, address, arrive, poker::CACHE_TYPE_USER_HEAD_IMG, fetch);
}

void Portrait::showDefault(int gender) { setHeaderTex(app::Avatar::defaultPicture(gender)); }

void Portrait::setHeaderTex(const ui::Picture& picture) {
  if (!picture) return;
  // A load still under way would replace this picture on arrival, so it is cancelled. The return
  // for an empty picture comes first and leaves such a load running.
  qv().images.cancelJobByLoaderId(*this);
  setTexture(picture);
}

}  // namespace profile
