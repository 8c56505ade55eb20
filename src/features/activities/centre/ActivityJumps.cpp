/*
 * Turns the name in a target's "to" into one action: opening a screen, entering a room or
 * following a link. Each branch decides for itself whether the centre closes and whether that
 * comes before or after the opening, so the order has to be kept branch by branch. An unknown name
 * does nothing.
 */
#include "features/activities/centre/ActivityJumps.h"

#include "app/Const.h"
#include "app/Events.h"
#include "app/Routes.h"
#include "app/Services.h"
#include "app/Util.h"
#include "base/Url.h"
#include "ui/Panel.h"

namespace activities {
using app::Currency;
using base::Json;

void jumpTab(const Json& target, ui::Panel& centre) {
  app::Routes& routes = qv().routes;
  const std::string to = target["to"].asString();
  const auto close = [&centre] { centre.hide(); };
  if (to == "room") {
    const auto game = target["gameid"].toInt();
    // Without a game id nothing happens, and the centre stays open.
    if (!game) return;
    close();
    qv().bus.pushEvent(app::events::EVT_ENTER_ROOM, app::events::EnterRoom{*game});
  } else if (to == "shop") {
    close();
    routes.openShop();
  } else if (to == "url") {
    // A page's own link goes to the browser only as a web address.
    const std::string url = target["url"].asString();
    if (base::isWebUrl(url)) app::Util::openLink(url);
  } else if (to == "fbIndex") {
    // This address comes from the app's own constants and skips the test that a page's link must
    // pass. Links leave the centre open.
    app::Util::openLink(qv().consts.fbIndex);
  } else if (to == "store") {
    app::Util::openLink(qv().consts.fansURL);
  } else if (to == "firstPay") {
    routes.openFirstPay({});
    close();
  } else if (to == "lottery") {
    routes.openLottery();
    close();
  } else if (to == "goldShop") {
    close();
    routes.openShopAt(Currency::gold);
  } else if (to == "vip") {
    routes.openVip();
    close();
  } else if (to == "propShop") {
    close();
    routes.openPropShop();
  } else if (to == "giftShop") {
    close();
    routes.openGiftShop({.from = app::GiftShopRequest::From::activity});
  } else if (to == "footballLottery") {
    close();
  } else if (to == "chipTree") {
    // The money trees open without closing the centre.
    routes.openMoneyTree(Currency::chips);
  } else if (to == "goldTree") {
    routes.openMoneyTree(Currency::gold);
  }
  // "friendInvite" and "inviteCode" lead nowhere further, and neither does anything else.
}

}  // namespace activities
