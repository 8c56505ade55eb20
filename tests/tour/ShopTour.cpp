/*
 * Photographs the shop with its tabs, payment methods and records, the store's purchase sheet, the
 * special offers, and the VIP and agent views. The fixture signs in as a guest before a test
 * begins. The tests change the account or the web server's answers first and open the popup
 * afterwards, closing the one before it where the same view is needed in another state.
 */
#include "app/Routes.h"
#include "engine/NineSlice.h"
#include "main/PhoneSheets.h"
#include "support/app/Tour.h"
#include "ui/Dialog.h"

namespace shop {
namespace {

using app::Currency;

class ShopTour : public support::Tour {
 protected:
  void SetUp() override { player.signInAsGuest(); }

  void look(std::string_view name) {
    player.wait(1s);
    shoot(name);
  }
};

TEST_P(ShopTour, TabsMethodsAndRecords) {
  player.tap("hall.shop");
  look("shop_chips");
  // Not every market offers this method; the others skip the picture of the banks.
  if (player.sees("method.123")) {
    player.tap("method.123");
    player.wait(0.5s);
    player.tap("method.14");
    player.drag("shop.goods", {800, 700});
    look("shop_banks");
  }
  player.tap("shop.tab.gold");
  look("shop_gold");
  player.tap("shop.tab.props");
  look("shop_props");

  player.tap("shop.tab.chips");
  for (const char* button : {"goods.chips_1.buy", "goods.chips_2.buy", "goods.chips_5.buy"}) {
    player.tap(button);
    // Leaves time for a purchase to finish before the next begins, so that the record has several
    // rows.
    player.wait(8s);
  }
  player.tap("shop.record");
  look("shop_record");

  player.closePopups();
  // An empty list of payment modes, set while the shop is closed, so that reopening it meets the
  // new answer.
  server.web.faults["Pay-getMode"] = {.reply = sandbox::Reply(base::Json::array())};
  player.tap("hall.shop");
  look("shop_empty");
}

TEST_P(ShopTour, TheStoresOwnSheet) {
  // The handler outlives this statement, so it keeps its own copy of the market. It passes the
  // answer callback on to the sheet, which then settles the purchase.
  phone.handset().handset().askToBuy = [market = GetParam().market](const auto& sheet, auto answer) {
    parlor::showStoreSheet(market, sheet, std::move(answer));
  };
  player.tap("hall.shop");
  player.wait(1s);
  player.tap("goods.chips_2.buy");
  look("shop_store_sheet");
}

TEST_P(ShopTour, Offers) {
  // The hall shows this button only in some cases; otherwise the route opens the same offer.
  if (player.sees("hall.firstPay")) {
    player.tap("hall.firstPay");
  } else {
    qv().routes.openFirstPay({});
  }
  look("shop_first_pay");
  player.closePopups();
  server.web.faults["Pay-firstPay"].info = {{"lottery", 3}};
  qv().routes.openFirstPay({});
  look("shop_first_pay_tickets");
  player.closePopups();
  qv().routes.openBankrupt(Currency::chips);
  look("shop_bankrupt");
  player.closePopups();
  qv().routes.openBankrupt(Currency::gold);
  look("shop_bankrupt_gold");
  player.closePopups();
  qv().routes.openGuidePay(Currency::chips);
  look("shop_guide_pay");
}

TEST_P(ShopTour, VipAndAgents) {
  account().vip = 3;
  account().extra.set("paid", 64);
  player.tap("hall.vip");
  look("shop_vip");
  player.tap("vip.help");
  look("shop_vip_help");
  player.closePopups();
  // The level changes while the popup is closed, and opening it again shows the new one.
  account().vip = 8;
  qv().routes.openVip();
  look("shop_vip_highest");
  player.closePopups();

  // The player keeps an online card, and so heads the agents.
  account().extra.set("agent", {{"wa", "0812"}, {"bbm", "pin"}, {"online", 0}});
  // The top-up view is built to sit inside another popup, so a plain dialog with a content panel
  // hosts it here.
  auto& frame = ui::show<ui::Dialog>(ui::kLargeFrame, Res::tips_title);
  qv().routes.addVipTopUp(frame.add<ui::NineSlice>({.at = {0, -32}}, Res::Common_pop_content, ui::Size{775, 494}));
  look("shop_agents");
  // Finds the button by its caption from the language table, so the tap works in whichever
  // language the market uses.
  player.tapText(poker::text("MALL", "VIP_TOP_UP_CONTACT"));
  look("shop_contact");
}

TOUR_EVERY_MARKET(ShopTour);

}  // namespace
}  // namespace shop
