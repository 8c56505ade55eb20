/*
 * Connects the openProfile route to a popup that is created on each call.
 */
#include "features/profile/Feature.h"

#include "app/Routes.h"
#include "app/Services.h"
#include "features/profile/UserInfoPopup.h"

namespace profile {

void install() {
  qv().routes.openProfile.set([] { ui::show<UserInfoPopup>(); });
}

}  // namespace profile
