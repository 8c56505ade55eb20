/*
 * Reads the notification that opened the app and either reports it to the server or opens the
 * screen it names. The names are matched against a table built afresh for each call, with the ids
 * from the notification bound into its actions. A screen that the login popups have already
 * covered is not opened again.
 */
#include "features/hall/LaunchNotification.h"

#include <algorithm>

#include "app/Const.h"
#include "app/Events.h"
#include "app/Routes.h"
#include "app/Services.h"
#include "app/bridge/NativeBridge.h"
#include "app/net/WebApi.h"
#include "features/hall/BottomManager.h"
#include "features/hall/HallController.h"
#include "features/hall/header/HeaderManager.h"

namespace hall {
namespace {

using base::Json;

constexpr int kGiftCodePage = -1, kFriendRequestsTab = 3;

struct Target {
  // Compared with the notification's "to" field.
  std::string_view to;
  std::function<void()> open;
  std::string_view loginPopup;  // the one that shows the same screen
};

Json launchNotification() { return Json::decode(qv().native.getNotifyId().value_or("")); }

std::vector<Target> targets(const Json& notification, const HallContext& ctx) {
  const app::Routes& routes = qv().routes;
  // The ids are copied into the actions, while the routes and the context are used by reference. A
  // notification without a game id or an activity id matches its entry but opens nothing.
  const auto enterRoom = [gameId = notification["gameid"].toInt()] {
    if (gameId) qv().bus.pushEvent(app::events::EVT_ENTER_ROOM, {gameId});
  };
  const auto openActivity = [&routes, aid = notification["aid"].toInt()] {
    if (aid) routes.openActivities(aid, [] {});
  };
  return {
      {"room", enterRoom},
      {"shop", [&] { routes.openShop(); }},
      {"giftcode", [&] { routes.openActivities(kGiftCodePage, [] {}); }, "activity"},
      {"pointshop", [&] { routes.openPointsMall(); }},
      {"task", [&] { ctx.bottomManager.onTaskBtnClicked(); }},
      {"feedback", [&] { routes.openFeedback(); }},
      {"activity", openActivity, "activity"},
      {"msg", [&] { routes.openMessages(); }},
      {"lottery", [&] { ctx.headerManager.onLotteryClicked(); }},
      {"friendAcceptMoney", [&] { routes.openFriends(kFriendRequestsTab); }},
      {"firstPay", [&] { routes.openFirstPay([] {}); }, "firstPay"},
      {"vip", [&] { routes.openVip(); }},
      {"luckyNumber", [&] { routes.openLuckyNumbers([] {}); }, "luckyNumber"},
      {"chipTree", [&] { routes.openMoneyTree(app::Currency::chips); }},
      {"goldTree", [&] { routes.openMoneyTree(app::Currency::gold); }},
  };
}

}  // namespace

void reportLaunchNotification() {
  const Json notification = launchNotification();
  // An app opened without a readable notification has nothing to report.
  if (!notification.isObject()) return;
  qv().web.call("Push-uploadData", {{"id", notification["notifyid"]}, {"date", notification["date"]}});
}

void openLaunchNotification(const HallContext& ctx) {
  const Json notification = launchNotification();
  // Holds the names that LoginPopupQueue::start recorded for this login.
  auto& shownAtLogin = qv().consts.hasShowPop;
  for (const Target& target : targets(notification, ctx)) {
    if (target.to != notification["to"].asString()) continue;
    // If the login list held "activity", a notification for "activity" or "giftcode" ends here.
    // Targets without a popup name, such as "shop", always open.
    if (!target.loginPopup.empty() && std::ranges::count(shownAtLogin, target.loginPopup) > 0) return;
    target.open();
  }
  // Once the list is empty, a later notification is no longer held back by this login's popups.
  shownAtLogin.clear();
}

}  // namespace hall
