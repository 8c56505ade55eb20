/*
 * Puts the player's `gid` into a payment request and, only where both language and edition match,
 * an `fgid` one higher: 7 gives 8.
 */
#include "app/pay/PayingEdition.h"

#include "app/Services.h"
#include "app/Settings.h"
#include "app/player/PlayerManager.h"

namespace app {
namespace {

constexpr std::string_view kEditionWithFgid = "zivurid";

}  // namespace

void addPayingEdition(base::Json& param) {
  const std::int64_t gid = qv().player.getGid();
  param.set("gid", gid);
  if (qv().settings.LANG == LANG_ID && qv().settings.edition == kEditionWithFgid) param.set("fgid", gid + 1);
}

}  // namespace app
