/*
 * Sends a profile change, writes the confirmed values into the player's record and then pushes
 * EVT_USERINFO_UPDATE, so that listeners find the new values in place.
 */
#include "features/profile/ProfileUpdate.h"

#include "app/Events.h"
#include "app/Services.h"
#include "app/player/PlayerManager.h"

namespace profile {
namespace {

using base::Json;

// What the reply does not name stays as it is.
void onUserModifiedSuccess(const Json& info) {
  app::UserRecord& player = qv().player;
  player.setName(info["name"].asString(player.getName()));
  player.setGender(info["gender"].asInt(player.getGender()));
  player.setIcon(info["icon"].asString(player.getIcon()));
  qv().bus.pushEvent(app::events::EVT_USERINFO_UPDATE);
}

}  // namespace

// A refusal shows the timeout text whatever its code. The handler that updates the record is
// already attached, so callers add just their own reactions.
app::WebCall postModfied(const Json& field, const app::TimeoutFlag& timeouts) {
  return qv()
      .web.call("User-update", {{"field", field}})
      .withSpinner()
      .withTimeoutTip(timeouts)
      .keepingSpinnerOnFailure()
      .withRefusalTip([](int, const Json&) { return poker::text("HTTP", "TIMEOUT"); })
      .apply(onUserModifiedSuccess);
}

}  // namespace profile
