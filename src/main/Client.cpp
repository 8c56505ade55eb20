/*
 * Brings the app up in a fixed order: resource folders, patches, services, features. The first
 * three steps run in the member initialisers, so they depend on settings_, update_ and services_
 * being declared in that order in the class.
 */
#include "main/Client.h"

#include "app/Const.h"
#include "main/Features.h"
#include "platform/Resources.h"

namespace parlor {
namespace {

update::UpdateController::Ports withPackagedResources(const platform::Ports& ports, const std::string& folder,
                                                      std::string_view market) {
  // The market's folder comes before the common one, so its version of a file is found first.
  ports.resources.setSearchOrder({folder + "/" + std::string(market), folder + "/common"});
  return {ports.files, ports.resources, ports.http, ports.native};
}

}  // namespace

Client::Client(const engine::Services::Setup& setup, app::Settings settings, const std::string& resourceFolder)
    : settings_(std::move(settings)),
      update_(withPackagedResources(setup.ports, resourceFolder, settings_.marketName()),
              {.market = std::string(settings_.marketName()), .appVersion = app::Const().version}),
      services_(setup, settings_, applyPatches()) {
  installFeatures();
}

update::UpdateController& Client::applyPatches() {
  update_.needUpdate();
  update_.checkUpdateFile();
  return update_;
}

}  // namespace parlor
