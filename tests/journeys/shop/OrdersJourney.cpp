/*
 * Follows an order from the shop's buy button to its delivery, refusal or loss, for payment
 * through a web page and through the device's store. On the web path the client asks for an order
 * and hands its address to a recording opener, and the test then plays the browser against the
 * sandbox server. Faults on Pay-createOrder stand for refusals, broken replies and slow answers.
 * The results are read from tips, from recorded requests and from the balances, which must agree
 * on the server and in the client.
 */
#include "ShopJourney.h"
#include "room/TableBalance.h"
#include "room/seats/AmountPlate.h"
#include "support/games/TexasSeat.h"

namespace shop {
namespace {

using testing::HasSubstr;

class OrdersJourney : public ShopJourney {
 protected:
  explicit OrdersJourney(DeviceKind device = DeviceKind::Android) : ShopJourney({.device = device}) {}

  // Goes straight to the server as a browser would, past the app. Without a form it loads the
  // page; with one it presses the page's button.
  std::string browse(const std::string& address, std::string_view form = {}) {
    return server.web.handle(sandbox::Request::to(address, form)).body;
  }
};

// TEST_F builds its fixture without arguments, so the choice of device needs a class of its own.
class DesktopOrdersJourney : public OrdersJourney {
 protected:
  DesktopOrdersJourney() : OrdersJourney(DeviceKind::Desktop) {}
};

TEST_F(DesktopOrdersJourney, ThePaymentPageDeliversOnceWhenItsButtonIsPressed) {
  openShop();
  // Picks the method that pays through a web page. It is also the mode 2 in the order below.
  player.tap("method.2");
  buy("chips_1");
  EXPECT_THAT(calls("Pay-createOrder"),
              ElementsAre(Json{{"mode", 2}, {"id", "chips_1"}, {"gid", account().gid}, {"type", 2}}));
  ASSERT_THAT(phone.ports.opener.opened, SizeIs(1));
  const std::string page = phone.ports.opener.opened[0];
  EXPECT_THAT(browse(page), HasSubstr("stand-in"));
  expectGained(0);

  browse(page, "pay=1");
  // The same page is paid twice. Were the order not closed by the first press, the gain below
  // would be 200,000 instead of 100,000.
  browse(page, "pay=1");
  player.waitForTip(poker::text("MALL", "BUY_SUCCESS"));
  player.wait(0.5s);
  expectGained(kSmallest);
  // About 50k from signing in plus the 100,000 just bought.
  EXPECT_EQ(player.reads("shop.balance"), "150k");

  // The record names the package as the shop's row writes its amount.
  const std::string amount = player.reads("goods.chips_1.amount");
  player.tap("shop.record");
  EXPECT_THAT(player.reads("record.row"), HasSubstr(amount + " chips 0.99 USD"));
  EXPECT_THAT(calls("User-payLog"), ElementsAre(Json{{"type", 2}}));
}

TEST_F(DesktopOrdersJourney, AVipLevelThatAPurchaseReachesSendsItsGiftAsAMessageToClaim) {
  constexpr std::int64_t kFirstLevelGift = 20'000;
  openShop();
  player.tap("method.2");
  buy("chips_5");
  ASSERT_THAT(phone.ports.opener.opened, SizeIs(1));
  browse(phone.ports.opener.opened[0], "pay=1");
  player.waitForTip(poker::text("MALL", "BUY_SUCCESS"));
  EXPECT_EQ(account().vip, 1);
  // Taken after the level has risen but before the gift is claimed. The client must still show
  // this amount, or the gift was credited without its message.
  const std::int64_t paid = account().money;
  player.wait(0.5s);
  EXPECT_EQ(qv().player.getMoney(), paid);

  player.closePopups();
  EXPECT_TRUE(player.sees("badge.messages"));
  player.tap("hall.messages");
  player.wait(0.8s);
  player.tap("messages.mailTab");
  player.wait(0.8s);
  EXPECT_THAT(player.reads("messages.row.5"), HasSubstr("VIP 1"));
  // Other messages may have a claim button of the same name, so the right one is found by the row
  // that holds it.
  const auto claims = player.all([](const engine::Node& node) {
    return node.name() == "messages.claim" && node.parent() && node.parent()->name() == "messages.row.5";
  });
  ASSERT_THAT(claims, SizeIs(1));
  player.tap(*claims[0]);
  player.waitFor("reward.ok");
  // The message goes by its id, the same 5 as in the name of its row.
  EXPECT_THAT(server.web.calls("Msg-receiveMessage"), ElementsAre(Json{{"id", "5"}}));
  EXPECT_EQ(account().money, paid + kFirstLevelGift);
  EXPECT_EQ(qv().player.getMoney(), account().money);
}

TEST_F(DesktopOrdersJourney, APaymentPageThatNoBrowserOpensSaysSo) {
  // The opener still records the address it was given but reports failure, so one recorded address
  // goes together with the tip.
  phone.ports.opener.hasBrowser = false;
  openShop();
  player.tap("method.2");
  expectTipAfter([&] { buy("chips_1"); }, "COMMON", "LINK_NOT_OPENED");
  EXPECT_THAT(phone.ports.opener.opened, SizeIs(1));
  expectGained(0);
}

TEST_F(DesktopOrdersJourney, TheStoreAnswersForItselfAndDeliversNothing) {
  openShop();
  // No method is chosen here, so the order goes to the store. On the desktop it ends with a
  // message, and no check-out follows that could deliver chips.
  expectTipAfter([&] { buy("chips_1"); }, "MALL", "PURCHASE_SUCCESS_MSG");
  EXPECT_THAT(calls("Pay-checkOut"), IsEmpty());
  expectGained(0);
}

TEST_F(OrdersJourney, OnlyAWebAddressIsOpened) {
  openShop();
  player.tap("method.2");
  for (const char* address : {"null", "", "file:///etc/passwd", "market://details", "--help", "javascript:pay()"}) {
    // Just the address in the reply is changed, so the six orders are created as usual and it is
    // the client that turns the addresses down. The opener also records failed attempts, so its
    // empty list means that it was not even asked.
    server.web.faults["Pay-createOrder"].info = {{"url", address}};
    buy("chips_1");
  }
  EXPECT_THAT(calls("Pay-createOrder"), SizeIs(6));
  EXPECT_THAT(phone.ports.opener.opened, IsEmpty());
}

TEST_F(OrdersJourney, EachRefusalHasItsTip) {
  const auto refusal = [](int ret) { return sandbox::WebFault{.reply = sandbox::Reply::refusal(ret)}; };
  // An empty key expects silence. A fault may refuse with a code, change one field of a regular
  // reply, replace the body or fail the request itself. An order without its t_id counts as failed
  // although the server accepted it.
  const std::tuple<sandbox::WebFault, const char*, const char*> cases[] = {
      {refusal(1), "MALL", "ORDER_FAILED"},
      {refusal(3), "MALL", "ORDER_FAILED"},
      {refusal(4), "MALL", "CHECK_LIMIT"},
      {refusal(5), "", ""},
      {{.info = {{"t_id", ""}}}, "MALL", "ORDER_FAILED"},
      {{.body = "<html>"}, "", ""},
      {{.error = 28}, "HTTP", "TIMEOUT"},
      {{.error = 7}, "HTTP", "TIMEOUT"},
      {{.status = 500}, "", ""},
  };
  openShop();
  for (const auto& [fault, section, key] : cases) {
    server.web.faults["Pay-createOrder"] = fault;
    expectTipAfter([&] { buy("chips_1"); }, section, key);
  }
  EXPECT_THAT(calls("Pay-createOrder"), SizeIs(std::size(cases)));
  // None of these orders may reach the device's store, where the player would pay for something
  // that the server does not know.
  EXPECT_THAT(phone.nativeCalls().callsOf("makePurchase"), IsEmpty());
}

TEST_F(OrdersJourney, APaymentRefusedLaterSaysWhy) {
  // These refusals are pushed by the game server and need no order before them. The status 1 has
  // no text of its own and gets the general one.
  const std::pair<int, const char*> cases[] = {{504, "CHECK_LIMIT"},
                                               {505, "MONTH_LIMIT"},
                                               {601, "SURPLUS_NOT_ENOUGH"},
                                               {605, "PLEASE_NEXT_TRY"},
                                               {1, "PURCHASE_FAILED_MSG"}};
  for (const auto& [status, key] : cases) {
    const Json refusal{{"status", status}};
    expectTipAfter([&] { server.game.notify(account().uid, protocol::PhpType::purchaseRefused, refusal); }, "MALL",
                   key);
  }
  expectGained(0);
}

TEST_F(OrdersJourney, ADoubleTapOrdersOnceWhetherTheServerIsQuickOrSlow) {
  openShop();
  player.doubleTap("goods.chips_1.buy");
  player.wait(1s);
  server.web.faults["Pay-createOrder"].delay = 3s;
  // The taps are 2 s apart and the reply takes 3 s, so the second falls while the first order is
  // still open. With the quick pair before, that makes two orders and two deliveries.
  player.doubleTap("goods.chips_1.buy", 2s);
  player.wait(6s);
  EXPECT_THAT(calls("Pay-createOrder"), SizeIs(2));
  expectGained(2 * kSmallest);
}

TEST_F(OrdersJourney, ClosingTheShopDropsItsOrderButClosingAnOfferDoesNot) {
  // The delay stays for both halves, so each popup is closed before its order is answered. The
  // shop drops the late reply, while the offer goes on to deliver its 150,000 chips.
  server.web.faults["Pay-createOrder"].delay = 2s;
  openShop();
  player.tap("goods.chips_1.buy");
  player.tap("popup.close");
  player.wait(3s);
  expectGained(0);

  qv().routes.openBankrupt(app::Currency::chips);
  player.tap("offer.button");
  player.tap("popup.close");
  player.wait(3s);
  expectGained(150'000);
}

TEST_F(OrdersJourney, AtAGoldTableTheShopOpensOnGoldAndTheSeatShowsThePurchase) {
  support::TexasSeat me(phone, player);
  me.join(support::TexasSeat::kGold);
  // The shop opened from this table shows gold at once, so its row can be bought without changing
  // the tab.
  player.tap("room.shop");
  buy("gold_1");
  player.tap("popup.close");
  player.wait(0.5s);
  EXPECT_GT(account().gold, 14'000);
  EXPECT_EQ(me.viewOf(account().uid).plate().shownText(), room::amountText(account().gold));
}

}  // namespace
}  // namespace shop
