/*
 * Sets the edition id, taken from the package name or else from the market's default, and then
 * builds the server channel from it.
 */
#include "features/login/Edition.h"

#include "app/Const.h"
#include "app/Services.h"
#include "app/Settings.h"
#include "app/bridge/NativeBridge.h"
#include "base/Text.h"

namespace login {
namespace {

constexpr int kDefaultChannel = 100;

int defaultEditionOf(app::Market market) {
  switch (market) {
    case app::LANG_TH:
      return 700;
    case app::LANG_ID:
      return 710;
    case app::LANG_EN:
      return 720;
    case app::LANG_CN:
      break;
  }
  return 500;
}

// Folds three version parts into one number, each step multiplying by ten: 1.2.3 gives 123, while
// 1.12.3 gives (10 + 12) * 10 + 3 = 223. Any other number of parts gives the default.
std::int64_t channelOf(std::string_view version) {
  const auto parts = base::split(version, ".");
  if (parts.size() != 3) return kDefaultChannel;
  std::int64_t channel = 0;
  for (const std::string& part : parts) channel = channel * 10 + base::Json(part).asInt();
  return channel;
}

}  // namespace

void initPlaform() {
  app::Const& consts = qv().consts;
  const auto identifier = qv().native.getPackageName();
  const auto edition = identifier ? qv().settings.editionId(*identifier) : std::nullopt;
  consts.GID = edition.value_or(defaultEditionOf(qv().settings.LANG));
  consts.SERVER_CHANNEL = base::fill("%d%d", consts.GID, channelOf(consts.version));
}

}  // namespace login
