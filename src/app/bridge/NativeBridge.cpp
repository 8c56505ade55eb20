/*
 * Turns the native layer's text flags into yes-or-no answers and picks the bridge class for the
 * device. For both permission flags zero means granted, while for the network flag zero means
 * offline.
 */
#include "app/bridge/NativeBridge.h"

#include "app/bridge/AndroidBridge.h"
#include "app/bridge/IosBridge.h"
#include "app/bridge/WindowsBridge.h"
#include "base/Text.h"

namespace app {

bool NativeBridge::hasPermission() { return base::parseDouble(getPermission()) == 0; }

bool NativeBridge::mayReadStorage() { return base::parseDouble(getReadSdPermission()) == 0; }

bool NativeBridge::hasNetwork() { return base::parseDouble(getNetworkState()) != 0; }

// States 0 and 1 both permit resuming; other values do not.
bool NativeBridge::mayResume() {
  const auto state = base::parseDouble(getScreenState());
  return state == 0 || state == 1;
}

std::unique_ptr<NativeBridge> makeBridge(platform::NativeCalls& calls, BridgeOptions options) {
  switch (calls.kind()) {
    case platform::DeviceKind::Android:
      return std::make_unique<AndroidBridge>(calls, std::move(options.logError));
    case platform::DeviceKind::Ios:
      return std::make_unique<IosBridge>(calls, std::move(options.iosPackageName));
    case platform::DeviceKind::Desktop:
      return std::make_unique<WindowsBridge>(calls, std::move(options.packageName));
    case platform::DeviceKind::Mac:
      // A Mac leaves the switch here and gets the plain BridgeAdapter below.
      break;
  }
  return std::make_unique<BridgeAdapter>(calls);
}

}  // namespace app
