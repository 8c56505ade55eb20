/*
 * Fills two of the app's routes with handlers, so that other code can open these popups without
 * including their classes.
 */
#include "features/transfer/Feature.h"

#include "app/Routes.h"
#include "app/Services.h"
#include "features/transfer/SendToOthersPopup.h"
#include "features/transfer/agent/DailiMallPopup.h"

namespace transfer {

void install() {
  qv().routes.openTransfer.set([](app::Currency mtype) { ui::show<SendToOthersPopup>(mtype); });
  qv().routes.openAgentDesk.set([] { ui::show<DailiMallPopup>(); });
}

}  // namespace transfer
