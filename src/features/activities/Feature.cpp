/*
 * Connects the app's routes to the popups of this feature, so that callers open them through the
 * routes without knowing their classes. install() has to run before a route is used, and each
 * handler passes the caller's callback on to the popup it shows.
 */
#include "features/activities/Feature.h"

#include "app/Routes.h"
#include "app/Services.h"
#include "features/activities/SeeVideoPopup.h"
#include "features/activities/SignPopup.h"
#include "features/activities/TaskPopup.h"
#include "features/activities/TurnTablePopup.h"
#include "features/activities/centre/ActivityPopup.h"

namespace activities {

void install() {
  qv().routes.openActivities.set([](std::optional<int> aid, app::Routes::OnClosed onClosed) {
    ui::show<ActivityPopup>(aid, std::move(onClosed));
  });
  qv().routes.openTasks.set([](app::Routes::OnClosed onLeft) { ui::show<TaskPopup>(std::move(onLeft)); });
  qv().routes.openVideoOffer.set([] { ui::show<SeeVideoPopup>(); });
  qv().routes.openWheel.set([](app::Routes::OnClosed onClosed) { ui::show<TurnTablePopup>(std::move(onClosed)); });
  qv().routes.openSignIn.set([](const base::Json& signData, app::Routes::OnClosed onClosed) {
    // The options hold signData by value, so the popup doesn't depend on the caller's reference.
    ui::show<SignPopup>(SignPopup::Options{.signData = signData, .closeCallback = std::move(onClosed)});
  });
}

}  // namespace activities
