/*
 * Sets the openSlot route to a function that shows a SlotPopup.
 */
#include "games/slot/Feature.h"
#include "engine/Sprite.h"

#include "app/Routes.h"
#include "app/Services.h"
#include "games/slot/SlotPopup.h"

namespace slot {

void install() {
  qv().routes.openSlot.set([] { ui::show<SlotPopup>(); });
}

}  // namespace slot
