#include "features/login/LoginRequest.h"

#include <algorithm>

#include "app/Const.h"
#include "app/Services.h"
#include "app/Settings.h"
#include "app/bridge/NativeBridge.h"
#include "base/Digest.h"

namespace login {
namespace {

using base::Json;
using platform::DeviceKind;

constexpr int kAndroidPid = 1, kIosPid = 2;

std::string deviceIdToSend() {
  const DeviceKind kind = qv().native.kind();
  if (kind != DeviceKind::Android && kind != DeviceKind::Desktop) return qv().native.deviceId();

  auto& imei = qv().consts.imei;
  if (qv().settings.DEBUG > 0) {
    const std::string testId = qv().state.getString(app::Const::KEY_TEST_IMEI);
    imei = testId.empty() ? std::nullopt : std::optional(testId);
  }
  return imei.value_or(qv().native.deviceId());
}

}  // namespace

int platformId() { return qv().native.isIos() ? kIosPid : kAndroidPid; }

Json loginFields(int lid, const std::string& accessToken) {
  const app::Const& consts = qv().consts;
  Json fields{{"imei", deviceIdToSend()},
              {"timezone", consts.timeZone},
              {"mac_address", consts.mac},
              {"os", consts.osv},
              {"version", consts.version},
              {"network", consts.net},
              {"machine_type", consts.model},
              {"gid", consts.GID},
              {"pid", platformId()},
              {"lid", lid},
              {"cid", 0}};
  const auto addUnlessEmpty = [&fields](std::string_view name, const std::string& value) {
    if (!value.empty()) fields.set(name, value);
  };
  addUnlessEmpty("access_token", accessToken);
  addUnlessEmpty("ads", qv().native.getGPReferrer());
  addUnlessEmpty("gaid", qv().native.getGoogleAdvertisingId());
  addUnlessEmpty("android_id", qv().native.getAndroidId());

  fields.set("sig", signatureOf(fields, qv().settings.signingSuffix));
  return fields;
}

std::string signatureOf(const Json& fields, std::string_view suffix) {
  auto sorted = fields.members();
  std::ranges::sort(sorted, {}, &Json::Member::first);
  std::string text;
  for (const auto& [name, value] : sorted) text += name + "=" + value.asString() + "&";
  return base::md5Hex(text.append(suffix));
}

}  // namespace login
