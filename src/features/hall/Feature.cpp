/*
 * Fills the route that enters the hall, so that calling it opens HallScene.
 */
#include "features/hall/Feature.h"

#include "app/MyApp.h"
#include "app/Routes.h"
#include "app/Services.h"
#include "features/hall/HallScene.h"

namespace hall {

void install() {
  qv().routes.enterHall.set([] { qv().app.enterScene<HallScene>(); });
}

}  // namespace hall
