/*
 * Drives the activity centre as a player would, against a scripted web server, and checks where a
 * page's button leads and how a won prize is claimed and ordered. A test writes the server's
 * answers into `server.web.faults` before it opens the centre, then taps through the screens and
 * reads back the recorded calls, the visible popups or the account. Jumps are mostly observed by
 * replacing handlers in `qv().routes`, while prize claims are followed through their form to the
 * exchange request. The last fixture starts before login instead, because it checks how queued
 * login popups and the screen opened by a jump stack up.
 */
#include <gmock/gmock.h>

#include "app/Events.h"
#include "app/Routes.h"
#include "app/Services.h"
#include "app/player/PlayerManager.h"
#include "base/Text.h"
#include "support/app/Journey.h"
#include "ui/CommonPopup.h"
#include "ui/PopupManager.h"

namespace {

using base::Json;
using sandbox::Reply;

// Positions among the "activity.tabButton" nodes. The news tab is the one already showing when the
// centre opens, so `open` taps a tab only for another value.
constexpr int kNews = 0, kPrize = 1;

// Where a page's button leads, and the prizes that a claim hands over through a form.
class CentreTargetsJourney : public support::Journey {
 protected:
  explicit CentreTargetsJourney(const char* market = "en") : Journey({.market = market}) {
    // The empty "pop" list queues no login popups. It has to be in place before the sign-in, or a
    // popup could cover the hall that `open` taps next.
    server.web.faults["Config-load"].info = {{"pop", Json::array()}};
    player.signInAsGuest();
  }

  void open(int tab = kNews) {
    player.tap("hall.activityNews");
    player.waitFor("activity.tabButton");
    if (tab != kNews) player.tap(*player.all("activity.tabButton").at(tab));
    player.waitFor("activity.button");
    player.wait(0.5s);
  }
  // Must be set before the button is tapped. Tests that leave it out get the server's own claim
  // answer, which leads to the phone form for prize 105.
  void claimAnswered(Json info) { server.web.faults["Activity-reward"].reply = Reply(std::move(info)); }
  std::size_t exchanges() { return server.web.calls("Pointshop-exchange").size(); }
  // With an operator for a form that offers them.
  void typeNumber(int telco = 0) {
    player.type("phone.number", "0812345678");
    player.type("phone.repeated", "0812345678");
    // With 0 no operator is tapped, and the order then carries "telco": 0. With 2 the tap goes to
    // "phone.operator.2", which must be on the form.
    if (telco != 0) player.tap(base::fill("phone.operator.%s", telco));
    player.tap("phone.ok");
  }
  std::string label() { return player.reads("activity.buttonLabel"); }
};

TEST_F(CentreTargetsJourney, EachTargetOpensItsScreenAndClosesTheCentreWhenItSaysSo) {
  std::vector<std::string> opened;
  app::Routes& routes = qv().routes;
  // The returned handler keeps its own copy of `what`, since the argument is gone by the time a
  // route runs, but refers to the one `opened` list that all the recorders share.
  const auto note = [&opened](std::string what) { return [&opened, what] { opened.push_back(what); }; };
  routes.openShop.set(note("shop"));
  routes.openShopAt.set(
      [&](app::Currency currency) { opened.push_back(currency == app::Currency::gold ? "gold" : "chips"); });
  routes.openPropShop.set(note("props"));
  routes.openFirstPay.set([&](const app::Routes::OnClosed&) { opened.push_back("firstPay"); });
  routes.openVip.set(note("vip"));
  routes.openLottery.set(note("lottery"));
  routes.openGiftShop.set([&](const app::GiftShopRequest&) { opened.push_back("giftShop"); });
  routes.openMoneyTree.set(
      [&](app::Currency currency) { opened.push_back(currency == app::Currency::gold ? "goldTree" : "chipTree"); });
  // Entering a room is announced on the bus and not through a route, so it needs a listener to
  // land in the same list.
  qv().bus.addListener(app::events::EVT_ENTER_ROOM, qv().lifetime, [&](const app::events::EnterRoom& room) {
    opened.push_back(base::fill("room %s", *room.roomId));
  });
  struct Case {
    Json target;
    const char* opens;  // "" for nothing
    // Whether the centre is gone half a second after the tap, even if nothing was opened in its
    // place, as for "footballLottery".
    bool closes;
  };
  const Case cases[] = {
      {{{"to", "room"}}, "", false},
      {{{"to", "shop"}}, "shop", true},
      {{{"to", "goldShop"}}, "gold", true},
      {{{"to", "propShop"}}, "props", true},
      {{{"to", "firstPay"}}, "firstPay", true},
      {{{"to", "vip"}}, "vip", true},
      {{{"to", "lottery"}}, "lottery", true},
      {{{"to", "giftShop"}}, "giftShop", true},
      {{{"to", "chipTree"}}, "chipTree", false},
      {{{"to", "goldTree"}}, "goldTree", false},
      {{{"to", "footballLottery"}}, "", true},
      {{{"to", "friendInvite"}}, "", false},
      {{{"to", "inviteCode"}}, "", false},
      {{{"to", "luckyNumber"}}, "", false},
      {{{"to", "elsewhere"}}, "", false},
      {{{"to", "room"}, {"gameid", "600"}}, "room 600", true},  // last: the hall takes the player to the game
  };
  for (const Case& jump : cases) {
    SCOPED_TRACE(jump.target.encode());
    opened.clear();
    server.web.faults["Activity-details"].info = {{"target", jump.target}, {"reward", 0}};
    // Recorded calls pile up over the loop, so each case compares with its own starting count: the
    // third case starts at 2 and must end at 3. A target that opens nothing still reports its
    // click.
    const std::size_t clicks = server.web.calls("Activity-click").size();
    open();
    player.tap("activity.button");
    player.wait(0.5s);
    EXPECT_EQ(server.web.calls("Activity-click").size(), clicks + 1);
    // Comparing the whole list also catches a target that opens two screens or the same one twice.
    // An empty `opens` becomes an empty list, not a list holding one empty string.
    EXPECT_EQ(opened,
              std::string(jump.opens).empty() ? std::vector<std::string>{} : std::vector<std::string>{jump.opens});
    EXPECT_EQ(player.sees("ActivityPopup"), !jump.closes);
    // Some targets leave the centre open, and the next round has to start from the bare hall.
    player.closePopups();
  }
}

TEST_F(CentreTargetsJourney, TheMoneyTreesOpenOverTheCentre) {
  for (const char* tree : {"chipTree", "goldTree"}) {
    SCOPED_TRACE(tree);
    server.web.faults["Activity-details"].info = {{"target", {{"to", tree}}}, {"reward", 0}};
    open();
    player.tap("activity.button");
    player.waitFor("MoneyTreePopup");
    EXPECT_TRUE(player.sees("ActivityPopup"));
    player.closePopups();
  }
}

TEST_F(CentreTargetsJourney, OnlyWebLinksGoToTheBrowserAndTheCentreStaysOpen) {
  for (const auto& [url, opens] : {std::pair{"https://example.com/promo", true},
                                   {"http://example.com/a", true},
                                   {"file:///etc/passwd", false},
                                   {"javascript:alert(1)", false},
                                   {"intent://scan", false}}) {
    SCOPED_TRACE(url);
    // The opener's list outlives a round, so without this a rejected address would be compared
    // with the one opened before it.
    phone.ports.opener.opened.clear();
    server.web.faults["Activity-details"].info = {{"target", {{"to", "url"}, {"url", url}}}, {"reward", 0}};
    open();
    player.tap("activity.button");
    player.wait(0.5s);
    EXPECT_EQ(phone.ports.opener.opened, opens ? std::vector<std::string>{url} : std::vector<std::string>{});
    EXPECT_TRUE(player.sees("ActivityPopup"));
    player.closePopups();
  }
}

// Outside the Thai market the form asks for the number alone.
TEST_F(CentreTargetsJourney, AWonTopUpIsOrderedOnceByItsForm) {
  open(kPrize);
  player.tap("activity.button");
  player.waitFor("phone.number");
  // This claim pays no money on the spot, so the form comes straight away with no celebration to
  // confirm first.
  EXPECT_FALSE(player.sees("reward.ok"));
  EXPECT_FALSE(player.sees("phone.operator.1"));
  typeNumber();
  EXPECT_FALSE(player.sees("topUp.operator"));
  // Two quick taps must still give one exchange: `ElementsAre` lists a single call and fails on a
  // second.
  player.doubleTap("topUp.ok");
  player.waitForTip(poker::text("FEEDBACK", "SUBMITSUCCESS"));
  EXPECT_THAT(server.web.calls("Pointshop-exchange"),
              testing::ElementsAre(
                  Json{{"id", 105}, {"field", {{"msisdn", "0812345678"}, {"telco", 0}}}, {"method", "activity"}}));
}

// The prize is owed until its exchange: a form closed or a confirmation cancelled leaves the page to be claimed again,
// and each claim opens the form for the one prize.
TEST_F(CentreTargetsJourney, APrizeFormLeftUnsentLeavesThePrizeToClaimAgain) {
  // Neither the three claims nor the order may change the chips, which are compared again at the
  // end.
  const std::int64_t chips = account().money;
  const auto reopen = [this] {
    player.closePopups();
    open(kPrize);
  };
  open(kPrize);
  player.tap("activity.button");
  player.waitFor("phone.number");
  player.pressBack();
  reopen();
  EXPECT_EQ(label(), poker::text("ACTIVITY", "BUTTONLABLEL2"));
  player.tap("activity.button");
  player.waitFor("phone.number");
  typeNumber();
  player.tap("topUp.cancel");
  reopen();
  player.tap("activity.button");
  typeNumber();
  player.tap("topUp.ok");
  player.waitForTip(poker::text("FEEDBACK", "SUBMITSUCCESS"));

  reopen();
  EXPECT_EQ(label(), poker::text("ACTIVITY", "BUTTONLABLEL3"));
  // Three claims reach the server: one left with the back key, one cancelled at the confirmation
  // and one confirmed. Only the last makes an exchange.
  EXPECT_EQ(server.web.calls("Activity-reward").size(), 3u);
  EXPECT_EQ(server.web.calls("Pointshop-exchange").size(), 1u);
  EXPECT_EQ(account().money, chips);
}

TEST_F(CentreTargetsJourney, APrizeDeliveredToAnAccountStoredEarlierIsNotOfferedAgain) {
  // Stored before the centre opens, so the page must take its label from the account alone. The
  // expected label is the one a page shows after a completed exchange.
  account().extra.set("activities", {{"prizes", {{"105", 2}}}, {"102", {{"reward", 1}}}});
  open(kPrize);
  EXPECT_EQ(label(), poker::text("ACTIVITY", "BUTTONLABLEL3"));
}

TEST_F(CentreTargetsJourney, APrizeThatAlsoPaysGoesThroughTheCelebrationAndIsStillOrderedOnce) {
  // With both money and a target, the celebration comes first and its button leads on to the form.
  // The "telco" list makes the form offer operators even in this market, which lets
  // `typeNumber(2)` find its button.
  claimAnswered({{"addMoney", 100},
                 {"money", 9'100},
                 {"target",
                  {{"to", "poinshopMsisdn"},
                   {"pointshopId", 105},
                   {"goodName", "Top-up"},
                   {"method", "activity"},
                   {"telco", Json::array({1, 2, 3})}}}});
  open(kPrize);
  player.tap("activity.button");
  player.tap("reward.ok");
  typeNumber(2);
  player.tap("topUp.ok");
  player.wait(1s);
  EXPECT_EQ(exchanges(), 1u);
  EXPECT_EQ(qv().player.getMoney(), 9'100);
}

TEST_F(CentreTargetsJourney, AParcelIsOrderedByItsAddressAndOneWithoutGoodsOrdersNothing) {
  claimAnswered({{"target", {{"to", "poinshopAddress"}, {"pointshopId", 106}, {"method", "activity"}}}});
  open(kPrize);
  player.tap("activity.button");
  player.wait(0.8s);
  player.type("address.name", "Sari");
  player.type("address.msisdn", "0812");
  player.type("address.zipcode", "10110");
  player.type("address.address", "1 Silom Road");
  player.tap("address.ok");
  player.wait(1s);
  // Asserted, not just expected, because `front()` on an empty list would be undefined.
  ASSERT_EQ(exchanges(), 1u);
  EXPECT_EQ(server.web.calls("Pointshop-exchange").front()["id"], Json(106));

  // The missing "pointshopId" is tried on both ways to the form: directly, and after a celebration
  // when "addMoney" is 100. Each must end in the tip with no address form, so the exchange count
  // stays at the 1 made above.
  for (const bool celebrated : {false, true}) {
    SCOPED_TRACE(celebrated);
    player.closePopups();
    claimAnswered(
        {{"addMoney", celebrated ? 100 : 0}, {"target", {{"to", "poinshopAddress"}, {"method", "activity"}}}});
    open(kPrize);
    player.tap("activity.button");
    if (celebrated) player.tap("reward.ok");
    player.waitForTip(poker::text("POINTSMALL", "CODEFAIL"));
    EXPECT_FALSE(player.sees("AddressPopup"));
  }
  EXPECT_EQ(exchanges(), 1u);
}

TEST_F(CentreTargetsJourney, AClaimWithNothingAndNoTargetStillTellsTheHallAndCelebratesZero) {
  int updates = 0;
  // Added after the fixture has signed in, so updates sent during login are not counted and the
  // claim alone must bring exactly one.
  qv().bus.addListener(app::events::EVT_USERINFO_UPDATE, qv().lifetime, [&] { ++updates; });
  claimAnswered(Json::object());
  open(kPrize);
  player.tap("activity.button");
  player.waitFor("reward.ok");
  EXPECT_EQ(updates, 1);
}

TEST_F(CentreTargetsJourney, FromTheLoginQueueTheNextPopupComesAsSoonAsTheCentreCloses) {
  int next = 0;
  qv().routes.openShop.set([] {});
  server.web.faults["Activity-details"].info = {{"target", {{"to", "shop"}}}, {"reward", 0}};
  // The callback is what lets the login queue go on. The jump to the shop closes the centre by
  // itself, with no tap on a close button, and must run the callback once.
  qv().routes.openActivities(101, [&] { ++next; });
  player.waitFor("activity.button");
  player.tap("activity.button");
  player.wait(1s);
  EXPECT_EQ(next, 1);
}

class ThaiCentreTargetsJourney : public CentreTargetsJourney {
 protected:
  // The market goes in through the constructor because the base fixture signs in there.
  ThaiCentreTargetsJourney() : CentreTargetsJourney("th") {}
};

TEST_F(ThaiCentreTargetsJourney, TheTopUpGoesThroughTheOperatorChosen) {
  open(kPrize);
  player.tap("activity.button");
  typeNumber(1);
  EXPECT_TRUE(player.sees("topUp.operator"));
  player.tap("topUp.ok");
  player.waitForTip(poker::text("FEEDBACK", "SUBMITSUCCESS"));
  ASSERT_EQ(exchanges(), 1u);
  EXPECT_EQ(server.web.calls("Pointshop-exchange").front()["field"]["telco"], Json(1));
}

}  // namespace

namespace {

class CentreQueueJourney : public support::Journey {
 protected:
  // Stays logged out, so the queue set here is delivered only when a test taps the guest login.
  CentreQueueJourney() : Journey({.market = "en"}) { queueCentreOn(104); }

  void queueCentreOn(int id) {
    const Json after{{"name", "notice"}, {"param", {{"content", "After the centre"}}}};
    // The order of the array is the order of showing: the centre first, then the notice once the
    // centre has closed.
    server.web.faults["Config-load"].info = {
        {"pop", Json::array({{{"name", "activity"}, {"param", {{"id", id}}}}, after})}};
  }

  std::vector<std::string> stackAfterJump(const char* to);
};

// The login popups open the news page in the centre, and a notice after it; the page's button jumps to `to`.
std::vector<std::string> CentreQueueJourney::stackAfterJump(const char* to) {
  const auto box = [](const char* text) { return [text] { ui::show<ui::CommonPopup>({.text = text}); }; };
  phone.launch();
  qv().routes.openShop.set(box("Shop"));
  // The handler ignores the closing callback it is given. `box("Offer")` only builds a handler, so
  // the second pair of parentheses is needed to show the popup.
  qv().routes.openFirstPay.set([box](const app::Routes::OnClosed&) { box("Offer")(); });
  queueCentreOn(101);
  server.web.faults["Activity-details"].info = {{"target", {{"to", to}}}, {"reward", 0}};
  player.tap("login.guest");
  player.tap("activity.button");
  player.wait(1s);
  std::vector<std::string> texts;
  for (const ui::Panel* popup : qv().popups.getPopups()) {
    // Popups on their way out are skipped, as are those without a "popup.text" node, so the result
    // holds only the boxes and the notice, from the bottom of the stack to the top.
    const engine::Node* text = popup->isClosing() ? nullptr : popup->find("popup.text");
    if (text) texts.push_back(text->shownText());
  }
  return texts;
}

// Closing the centre releases the notice, and the shop then opens over it.
TEST_F(CentreQueueJourney, AJumpThatClosesTheCentreFirstOpensItsScreenAboveTheNextLoginPopup) {
  EXPECT_EQ(stackAfterJump("shop"), (std::vector<std::string>{"After the centre", "Shop"}));
}

// Here the offer is already up when the centre closes, so the notice released by that closing
// lands on top.
TEST_F(CentreQueueJourney, AJumpThatOpensItsScreenFirstHasTheNextLoginPopupAboveIt) {
  EXPECT_EQ(stackAfterJump("firstPay"), (std::vector<std::string>{"Offer", "After the centre"}));
}

TEST_F(CentreQueueJourney, TheLoginPopupsOpenTheCentreOnTheirActivityAndGoOnOnceItIsClosed) {
  player.tap("login.guest");
  player.waitFor("activity.myNumbers");
  EXPECT_EQ(server.web.calls("Activity-details").back(), (Json{{"id", 104}}));
  // The notice has to wait while the centre is open, and appears only after the tap on close
  // below.
  EXPECT_FALSE(player.seesText("After the centre"));
  player.tap("popup.close");
  EXPECT_EQ(player.reads("popup.text"), "After the centre");
  player.tap("popup.ok");
  player.wait(1s);
  // Once dismissed, the notice must not come round again.
  EXPECT_FALSE(player.seesText("After the centre"));
}

}  // namespace
