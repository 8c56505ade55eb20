/*
 * Builds the app's services on top of the ui ones and takes them down again. Some need others
 * while they are built: the bridge reads the settings and the ports, and UmengUtil takes the
 * bridge. C++ initialises members in the order of their declaration, so the header has to keep
 * that order, whatever this list says.
 */
#include "app/Services.h"

#include "app/Const.h"
#include "app/GameCatalogue.h"
#include "app/MyApp.h"
#include "app/Routes.h"
#include "app/Settings.h"
#include "app/Umeng.h"
#include "app/bridge/NativeBridge.h"
#include "app/net/GameSocket.h"
#include "app/net/WebApi.h"
#include "app/pay/PurchaseManager.h"
#include "app/player/PlayerManager.h"
#include "app/speaker/SpeakerManager.h"
#include "core/Logger.h"

namespace app {
namespace {

// The screens store the switches that the sound manager, a floor below, reads at its start.
static_assert(ui::SoundManager::SET_MUSIC == Const::SET_MUSIC && ui::SoundManager::SET_VOLUME == Const::SET_VOLUME);

BridgeOptions bridgeOptions(const Settings& settings) {
  return {.packageName = settings.packageName(),
          .iosPackageName = settings.applicationId("IOS_TH_GAPLE"),
          .logError = [](const std::string& text) { poker::Logger("NativeBridge").error(text); }};
}

}  // namespace

Services::Services(const Setup& setup, const Settings& buildSettings, update::UpdateController& updateController)
    : ui::Services(setup, {std::string(buildSettings.marketName()), buildSettings.DEBUG}),
      settings(buildSettings),
      update(updateController),
      consts(keep<Const>()),
      games(keep<GameCatalogue>()),
      routes(keep<Routes>()),
      app(keep<MyApp>()),
      native(own(makeBridge(ports.native, bridgeOptions(settings)))),
      umeng(keep<UmengUtil>(native)),
      player(keep<PlayerManager>()),
      web(keep<WebApi>()),
      socket(keep<GameSocket>()),
      purchases(keep<PurchaseManager>()),
      speaker(keep<SpeakerManager>()) {
  consts.fansURL = settings.storePage;
  consts.fbIndex = settings.fanPage;
  // Elsewhere consts.model keeps the value it already has.
  if (native.isIos()) consts.model = native.deviceModel();
  // The polling is bound to the services' lifetime and reads the ports directly, not through the
  // bridge.
  scheduler.every(lifetime, 0s, [this] { ports.native.poll(); });
}

Services::~Services() {
  // The director stops while the services still exist, since what it closes may use them.
  director.shutDown();
  // This callback holds the MyApp object, which is about to go. It is cleared only after the
  // shutdown, so errors during that are still reported. The services then go from the back, so
  // that a later one, such as umeng, goes before the native bridge it was given.
  director.onError = nullptr;
  while (!owned_.empty()) owned_.pop_back();
}

}  // namespace app
