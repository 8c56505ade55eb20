// Sharing a win, which earns points once a day.
#include "sandbox/Sandbox.h"

namespace sandbox {
namespace {

using base::Json;

constexpr std::int64_t kSharePoints = 10;
// How many big wins a day the client offers to share.
constexpr int kSharesPerDay = 1;
constexpr int kAlreadyRewarded = 1;

Reply offer(const Call& call) {
  return Json{{"addPoint", call.sandbox.daily(call.account, "share").has("rewarded") ? 0 : kSharePoints}};
}

Reply reward(const Call& call) {
  Json today = call.sandbox.daily(call.account, "share");
  if (today.has("rewarded")) return Reply::refusal(kAlreadyRewarded);
  call.account.extra.set("share", today.set("rewarded", 1));
  return Json{{"addPoint", kSharePoints}, {"point", call.account.point += kSharePoints}};
}

}  // namespace

void addShare(Sandbox& sandbox) {
  sandbox.web.extend("Config-load", [](const Call&, Json& info) {
    info.set("share", Json{{"winMoneyShare", kSharesPerDay}});
  });
  sandbox.web.on("Share-rewardConfig", offer);
  sandbox.web.on("Share-reward", reward);
  sandbox.web.on("Share-winMoneyShare", [](const Call& call) {
    return Json{{"url", call.sandbox.options.webUrl + "/store"}};
  });
}

}  // namespace sandbox
