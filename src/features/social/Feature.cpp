#include "features/social/Feature.h"

#include "app/Routes.h"
#include "app/Services.h"
#include "features/social/PlayerCard.h"
#include "features/social/SettingPopup.h"

namespace social {

void install() {
  app::Routes& routes = qv().routes;
  routes.openPlayerCard.set([](int uid, app::CardAvatar avatar) { PlayerCard::request(uid, avatar); });
  routes.openSettings.set([] { ui::show<SettingPopup>(); });
}

}  // namespace social
