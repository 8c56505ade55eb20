/*
 * Holds helpers that work on the running services: picture addresses, the player's own record,
 * rewarded videos, the local date and links. The picture functions decide by host which addresses
 * may be shown. The video path runs in steps through callbacks, from the loaded state to the
 * finished video to the web claim, and a step that fails ends it. openLink() hands an address to
 * the system and then polls for its answer.
 */
#include "app/Util.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/Const.h"
#include "app/GameCatalogue.h"
#include "app/MyApp.h"
#include "app/Services.h"
#include "app/Umeng.h"
#include "app/bridge/NativeBridge.h"
#include "app/net/WebApi.h"
#include "app/player/PlayerManager.h"
#include "app/views/GetRewardPopup.h"
#include "base/Url.h"
#include "platform/Opener.h"

namespace app::Util {
namespace {

using base::Json;

constexpr std::string_view kStoreSchemes[] = {"market://", "itms-apps://"};
constexpr int kVideoLoaded = 1;
constexpr base::Seconds kOpeningLookedAt = 0.1s;

bool isStoreAddress(std::string_view address) {
  // What follows the scheme is held to the same rules as in a web address.
  return std::ranges::any_of(kStoreSchemes, [address](std::string_view scheme) {
    return address.starts_with(scheme) && base::isWebUrl("https://" + std::string(address.substr(scheme.size())));
  });
}

// Runs when the video has ended. Money is added only after the web call has answered with a
// positive amount.
void claimVideoReward(const Json& result) {
  if (result["ret"].toInt() != 0) return;
  qv().umeng.report(KSeeVideoFinish);
  qv().web.call("Activity-watchAdsVideoReward").apply([](const Json& info) {
    // Takes over the money alone, so nothing else in the reply is credited here.
    const Reward reward{.money = Reward::from(info).money};
    if (reward.money.added <= 0) return;
    qv().player.addReward(reward);
    celebrate({.money = reward.money.added});
  });
}

}  // namespace

std::string getIconUrl(std::string_view icon) {
  return base::isWebUrl(icon) ? playerPictureUrl(icon) : hostedPictureUrl(icon);
}

// A bare icon lies below the image host and stays on it: none without a host, none that its path leads off it.
std::string hostedPictureUrl(std::string_view icon) {
  const std::string& images = qv().player.getImgUrl();
  const std::string joined = base::joinUrl(images, icon);
  const bool onTheHost =
      base::isWebUrl(images) && base::isWebUrl(joined) && base::originOf(joined) == base::originOf(images);
  return onTheHost ? joined : std::string();
}

std::string playerPictureUrl(std::string_view address) {
  const std::string& images = qv().player.getImgUrl();
  // An address on the image host passes even where isPublicWebUrl() would refuse it; any other
  // host has to be public.
  const bool own = base::isWebUrl(address) && base::originOf(address) == base::originOf(images);
  return own || base::isPublicWebUrl(address) ? std::string(address) : std::string();
}

std::string getUserInfo() {
  const PlayerManager& player = qv().player;
  Json info{{"nickName", player.getName()}, {"icon", player.getIcon()}, {"gender", player.getGender()},
            {"gid", player.getGid()},       {"exp", player.getExp()},   {"money", player.getMoney()},
            {"gold", player.getGold()},     {"lid", player.getLid()},   {"vip", player.getVip()},
            {"gift", player.getGiftId()}};
  // Reading the flag also clears it, so a call made for another purpose would use up the mark
  // meant for the table.
  if (std::exchange(qv().consts.iswatch, false)) info.set("watch", 1);
  return info.encode();
}

std::string getCurrency(std::string_view currency) { return std::string(currency == "USD" ? "s" : currency); }

// In a gold game "a.png" becomes "vip/a.png". An empty path stays empty, so that "no picture" does
// not turn into a folder.
std::string formatVipRes(std::string_view resPath) {
  return (isGoldGame(qv().app.gameId) && !resPath.empty() ? "vip/" : "") + std::string(resPath);
}

// Both callbacks are tied to the lifetime of the services. A state other than kVideoLoaded shows a
// tip and starts no video.
void playVideoAd() {
  qv().native.getFacebooAdState(qv().lifetime, [](int state) {
    if (state != kVideoLoaded) return qv().tips.showTopTip(poker::text("SEEVIDEO", "UNLOAD"));
    qv().native.showRewardVideoAd(qv().lifetime, claimVideoReward);
  });
}

std::string localDate() {
  using namespace std::chrono;
  // The offset is added before rounding down to whole days. With an offset of 7 hours, 20:00 on 14
  // January 2025 becomes 03:00 on the 15th and gives 20250115.
  const year_month_day date(sys_days(floor<days>(qv().clock.wallTime() + qv().clock.utcOffset())));
  return fmt::format("{:04}{:02}{:02}", int(date.year()), unsigned(date.month()), unsigned(date.day()));
}

bool openLink(std::string_view address) {
  // A refused address returns false without a tip, unlike an opening that fails below.
  if (!base::isWebUrl(address) && !isStoreAddress(address)) return false;
  const std::shared_ptr<platform::Opening> opening = qv().ports.opener.open(std::string(address));
  const auto tellNotOpened = [] { qv().tips.showTopTip(poker::text("COMMON", "LINK_NOT_OPENED")); };
  if (!opening) {
    tellNotOpened();
    return false;
  }
  // The system may turn the address down only after it has looked for a program that takes it.
  const auto watch = std::make_shared<base::Lifetime>(base::Owner(qv().lifetime));
  // The task holds its own lifetime through the shared pointer, which keeps the polling going
  // after this function has returned.
  engine::every(*watch, kOpeningLookedAt, [opening, watch, tellNotOpened] {
    const std::optional<bool> taken = opening->answer();
    // No answer yet: look again at the next tick.
    if (!taken) return;
    // Ends the polling before the tip, so one refusal is told once.
    watch->endLifetime();
    if (!*taken) tellNotOpened();
  });
  // Says that the opening has started. A later refusal reaches the player as a tip, not the
  // caller.
  return true;
}

}  // namespace app::Util
