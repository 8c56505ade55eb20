#include "room/Feature.h"

#include "app/Routes.h"
#include "app/Services.h"
#include "room/popups/GameSharePopup.h"

namespace room {

void install() {
  qv().routes.openGameShare.set([](std::int64_t winMoney) { ui::show<GameSharePopup>(winMoney); });
}

}  // namespace room
