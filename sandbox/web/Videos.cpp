// Chips for watching an advert: a few a day, with a pause between two.
#include <algorithm>

#include "sandbox/Sandbox.h"
#include "sandbox/web/shop/Products.h"

namespace sandbox {
namespace {

using base::Json;

constexpr std::int64_t kVideoChips = 1'000;
constexpr int kVideosADay = 5, kPauseSeconds = 60;
constexpr int kNotDue = 1;

// Also serves as the check in `reward`, so the client sees the very numbers that decide. The clamp
// covers a pause that is over and a day without a "next" yet, where the difference is negative.
Json offer(const Call& call) {
  const Json today = call.sandbox.daily(call.account, "videos");
  return {{"seconds", std::max<std::int64_t>(today["next"].asInt64() - call.sandbox.unixTime(), 0)},
          {"todayCanReward", kVideosADay - today["watched"].asInt()},
          {"money", kVideoChips}};
}

Reply reward(const Call& call) {
  const Json due = offer(call);
  if (due["seconds"].asInt() > 0 || due["todayCanReward"].asInt() <= 0) return Reply::refusal(kNotDue);
  Json today = call.sandbox.daily(call.account, "videos");
  // The pause runs from the claim, not from the start of the advert: claimed at second 1,000, the
  // next is due at 1,060, and a try at 1,045 is refused with 15 seconds left. The fifth claim
  // leaves none for the day.
  today.set("watched", today["watched"].asInt() + 1).set("next", call.sandbox.unixTime() + kPauseSeconds);
  call.account.extra.set("videos", today);
  return Json{{"addMoney", kVideoChips}, {"money", call.account.money += kVideoChips}};
}

}  // namespace

void addVideos(Sandbox& sandbox) {
  sandbox.web.on("Activity-watchAdsVideo", offer);
  sandbox.web.on("Activity-watchAdsVideoReward", reward);
  // A live server's adverts are for Android phones.
  sandbox.web.extend("Config-switchs", [](const Call& call, Json& info) {
    if (call.sandbox.options.hallLife && call.account.pid != shop::kIosPid) info.set("videoAds", 1);
  });
}

}  // namespace sandbox
