#include "main/Client.h"

#include <malloc.h>

#include "app/Const.h"
#include "main/Features.h"
#include "platform/Resources.h"

namespace parlor {
namespace {

// Pictures, and the driver's textures while it draws on the processor, are large blocks that come and go with the
// rooms, and the pictures are decoded on several threads. glibc gives each of those threads an arena of its own, and
// each arena keeps the pages of the blocks freed in it for its own later use: the resident size grew with every round
// of the rooms while the heap in use held still. One arena for the whole program reuses them. Mapping every large
// block apart would return them too, but the slot's frames and a first room entry then took half as long again.
void shareOneArena() {
#ifdef __GLIBC__
  mallopt(M_ARENA_MAX, 1);
#endif
}

update::UpdateController::Ports withPackagedResources(const platform::Ports& ports, const std::string& folder,
                                                      std::string_view market) {
  ports.resources.setSearchOrder({folder + "/" + std::string(market), folder + "/common"});
  return {ports.files, ports.resources, ports.http, ports.native};
}

}  // namespace

Client::Client(const engine::Services::Setup& setup, app::Settings settings, const std::string& resourceFolder)
    : settings_(std::move(settings)),
      update_(withPackagedResources(setup.ports, resourceFolder, settings_.marketName()),
              {.market = std::string(settings_.marketName()), .appVersion = app::Const().version}),
      services_(setup, settings_, applyPatches()) {
  shareOneArena();
  installFeatures();
}

update::UpdateController& Client::applyPatches() {
  update_.needUpdate();
  update_.checkUpdateFile();
  return update_;
}

}  // namespace parlor
