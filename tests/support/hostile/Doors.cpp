#include "support/hostile/Doors.h"

#include <vector>

#include "app/Routes.h"
#include "app/Services.h"

namespace hostile {

void openAnyDoor(base::Random& random) {
  using app::Routes;
  const Routes& routes = qv().routes;
  const auto currency = random.chance(0.5) ? app::Currency::chips : app::Currency::gold;
  const Routes::OnClosed nothing = [] {};

  std::vector<std::function<void()>> doors;
  const auto add = [&](const auto& route, auto... arguments) {
    if (route.isSet()) doors.push_back([&route, arguments...] { route(arguments...); });
  };
  for (const auto* route :
       {&routes.openPropShop, &routes.openVip, &routes.openAgentDesk, &routes.openPointsMall, &routes.openGoldMall,
        &routes.openSlot, &routes.openProfile, &routes.openMessages, &routes.openFeedback, &routes.openSettings,
        &routes.openRanks, &routes.openVideoOffer, &routes.openLottery}) {
    add(*route);
  }
  for (const auto* route : {&routes.openShopAt, &routes.openBankrupt, &routes.openGuidePay, &routes.openTransfer,
                            &routes.openMoneyTree, &routes.openMoneyTreeInvite}) {
    add(*route, currency);
  }
  for (const auto* route : {&routes.openFirstPay, &routes.openTasks, &routes.openWheel, &routes.openLuckyNumbers}) {
    add(*route, nothing);
  }
  add(routes.openFriends, std::nullopt);
  add(routes.openActivities, std::nullopt, nothing);
  random.pick(doors)();
}

}  // namespace hostile
