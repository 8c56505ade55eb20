/*
 * Forwards event names and error texts to the native bridge, and stops empty ones here.
 */
#include "app/Umeng.h"

#include "app/bridge/NativeBridge.h"

namespace app {

void UmengUtil::report(std::string_view eventName) {
  if (!eventName.empty()) native_.umengReport(eventName);
}

void UmengUtil::error(std::string_view text) {
  if (!text.empty()) native_.umengError(text);
}

}  // namespace app
