#include "games/smallslot/Feature.h"

#include "app/Routes.h"
#include "app/Services.h"
#include "games/smallslot/SlotPopup.h"

namespace smallslot {
namespace {

// Over the room's own layers, below its effects.
constexpr int kDrawerZ = 90;

}  // namespace

void install() {
  qv().routes.addSmallSlot.set([](engine::Node& room) { room.add<SlotPopup>({.z = kDrawerZ}); });
}

}  // namespace smallslot
