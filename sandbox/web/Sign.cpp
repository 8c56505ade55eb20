// The daily sign-in: a streak of days in a row, each day's chips, and the hall's popup that offers today's.
#include <algorithm>
#include <chrono>

#include "sandbox/Sandbox.h"

namespace sandbox {
namespace {

using base::Json;

// Day 1 to 6; the third and the sixth are a package and a surprise, whose amount shows only once claimed.
constexpr std::int64_t kDayChips[] = {1'000, 2'000, 3'000, 4'000, 5'000, 10'000};
constexpr int kDays = 6, kPackageDay = 3, kSurpriseDay = 6;
constexpr int kAlreadyClaimed = 1;

std::int64_t today(const Call& call) {
  return std::chrono::floor<std::chrono::days>(std::chrono::seconds(call.sandbox.unixTime())).count();
}

// The days claimed in a row before today: a day missed starts the streak again.
std::int64_t streakBefore(const Call& call) {
  const Json& sign = call.account.extra["sign"];
  return sign["day"].asInt64() == today(call) - 1 ? sign["num"].asInt64() : 0;
}

bool signedToday(const Call& call) { return call.account.extra["sign"]["day"].toInt64() == today(call); }

Json calendar() {
  Json config = Json::array();
  for (int day = 1; day <= kDays; ++day) {
    const bool hidden = day == kPackageDay || day == kSurpriseDay;
    config.push({{"money", hidden ? 0 : kDayChips[day - 1]}});
  }
  return config;
}

Reply claim(const Call& call) {
  if (signedToday(call)) return Reply::refusal(kAlreadyClaimed);
  const std::int64_t streak = streakBefore(call) + 1;
  const std::int64_t chips = kDayChips[std::min<std::int64_t>(streak, kDays) - 1];
  Json sign = call.account.extra["sign"];
  call.account.extra.set("sign", sign.set("day", today(call)).set("num", streak));
  return Json{{"money", call.account.money += chips}, {"add_money", chips}, {"point", call.account.point}};
}

}  // namespace

void addSign(Sandbox& sandbox) {
  sandbox.web.on("Sign-reward", claim);
  sandbox.web.extend("Config-load", [](const Call& call, Json& info) {
    // A new account's first day has the welcome gift instead.
    if (!call.account.extra.has("sign")) call.account.extra.set("sign", {{"since", today(call)}});
    if (signedToday(call) || call.account.extra["sign"]["since"].asInt64() == today(call)) return;
    const Json param{{"reward_info", {{"num", streakBefore(call)}}}, {"config", calendar()}};
    info.set("pop", Json(info["pop"]).push({{"name", "sign"}, {"param", param}}));
  });
}

}  // namespace sandbox
