/*
 * Plays a signed-in guest through the bankruptcy relief, the paid offers, the first purchase, the
 * VIP page and the agents page. A journey first shapes the server's side, through the account or a
 * prepared answer, then opens a page by a tap or straight through its route. It ends by comparing
 * the labels on screen with the requests the server recorded and with the balances on both sides.
 * Prepared answers are stored under a command name, so they must be in place before the page that
 * sends that command is opened.
 */
#include "ShopJourney.h"
#include "app/Const.h"
#include "app/Routes.h"
#include "app/views/GetRewardPopup.h"
#include "support/games/AtTable.h"
#include "support/games/TexasSeat.h"
#include "ui/ProgressBar.h"

namespace shop {
namespace {

using app::Currency;

class OffersJourney : public ShopJourney {
 protected:
  // The cast to a reference throws when the node is no progress bar, so a renamed or replaced
  // widget fails the test instead of giving a meaningless value.
  double vipProgress() { return dynamic_cast<ui::ProgressBar&>(player.waitFor("vip.progress")).value(); }

  // Popups are closed first so that nothing covers the hall's button. Opening the page anew is
  // also what makes it pick up a changed Config-vip answer.
  void reopenVip() {
    player.closePopups();
    player.tap("hall.vip");
    player.wait(0.5s);
  }

  // Mounts the agents through their route on a bare panel, without going through the shop. A
  // second call builds the page again and so asks Agency-user again, which is how a journey gets
  // to see a changed list.
  void showAgents() {
    auto& page = ui::show<ui::Panel>(ui::PanelOptions{.size = {1280, 720}});
    qv().routes.addVipTopUp(page.add({.at = {-387, -247}}));
    player.wait(0.5s);
  }
};

TEST_F(OffersJourney, APlayerStoodUpForLackOfChipsClaimsTheReliefOnce) {
  support::TexasSeat me(phone, player);
  me.join();
  // Setting the account changes the server's side; the balances sent next carry the zero to the
  // table.
  account().money = 0;
  server.game.sendBalances(account());
  player.waitFor("relief", 120s);
  EXPECT_THAT(calls("Config-bankrupt"), ElementsAre(Json{{"gameid", 400}, {"pid", 1}, {"gid", account().gid}}));
  // The banner follows from the two lines above it: 150k against the former 100k is 50k more, or
  // +50%.
  EXPECT_EQ(player.reads("offer.text"), "$0.99 = 150k chips");
  EXPECT_EQ(player.reads("offer.former"), "$0.99 = 100k chips");
  EXPECT_EQ(player.reads("offer.banner"), "+50%");

  // The delay keeps the claim unanswered while the second tap lands. With a quick reply, a button
  // that forgot to block itself could go unnoticed.
  server.web.faults["Task-bankrupt"].delay = 1s;
  player.doubleTap("relief.button");
  player.waitUntil([] { return qv().popups.find<app::GetRewardPopup>() != nullptr; });
  EXPECT_THAT(calls("Task-bankrupt"), ElementsAre(Json{{"gameid", 400}}));
  // The account stood at zero, so the whole balance is the relief.
  EXPECT_EQ(qv().player.getMoney(), 5000);
  // The reward popup covers the offer at first; waiting until the offer can be tapped makes sure
  // that it has gone.
  player.waitUntil([&] { return player.canTap("offer.button"); });
  EXPECT_EQ(player.reads("relief.button"), "Claimed");
  // This tap goes to a point on the screen and not to a named node, so it is delivered even if the
  // claimed button no longer takes touches. The count of one call then shows that it claims
  // nothing.
  player.tapAt(player.waitFor("relief.button").worldBox().center());
  EXPECT_THAT(calls("Task-bankrupt"), SizeIs(1));
}

// The relief is the room's gift, not a win at its table: back in the hall nothing offers to share it.
TEST_F(OffersJourney, TheReliefIsNoWinOfTheVisit) {
  std::vector<std::int64_t> offered;
  // The route is replaced by a recorder: an offer to share would leave its amount in the list
  // instead of opening a popup.
  qv().routes.openGameShare.set([&](std::int64_t winMoney) { offered.push_back(winMoney); });
  qv().consts.gameShareTimes = 1;
  qv().consts.isShowGradeWin = false;
  support::TexasSeat me(phone, player);
  me.join();
  // Sitting down with 1,000 and leaving with a relief of 5,000 would pass for a win of 4,000 if
  // the gift were counted.
  qv().consts.preToRoom = 1'000;  // as if the player had sat down with the last thousand
  account().money = 0;
  server.game.sendBalances(account());
  player.waitFor("relief", 120s);
  player.tap("relief.button");
  player.waitUntil([] { return qv().player.getMoney() > 1'000; });
  player.closePopups();
  support::leaveByTheMenu(player);
  EXPECT_THAT(offered, IsEmpty());
}

TEST_F(OffersJourney, ARefusedReliefSaysWhyAndALateOneStillCounts) {
  const auto claim = [&] { player.tap("relief.button"); };
  // No fault is set for the first claim, so the sandbox refuses it by its own rules. The codes 2
  // and 9 are forced afterwards: 2 has a text of its own, while 9 gets the general failure text
  // from another section.
  qv().routes.openBankrupt(Currency::chips);
  expectTipAfter(claim, "BANKRUPT", "REWARD_ERROR1");
  refuse("Task-bankrupt", 2);
  expectTipAfter(claim, "BANKRUPT", "REWARD_ERROR2");
  refuse("Task-bankrupt", 9);
  expectTipAfter(claim, "LOTTERY", "REWARD_FAIL");
  expectGained(0);

  // The popup is closed while the reply is still a second away. The client must take the new
  // balance from it all the same, without opening a reward over the hall. The 77 exists in this
  // reply alone and not in the account, so it is compared directly and not through expectGained.
  server.web.faults["Task-bankrupt"] = {.reply = sandbox::Reply(Json{{"money", 77}}), .delay = 1s};
  claim();
  player.tap("popup.close");
  player.wait(2s);
  EXPECT_EQ(qv().player.getMoney(), 77);
  EXPECT_FALSE(qv().popups.isTopLevelPop());
}

TEST_F(OffersJourney, TheGoldOfferSellsWhatItWasSentAndLeadsToTheShop) {
  // Gold is sent in hundredths, so a count of 1250 reads 12.5 gold, and a price of 1500 is
  // shortened to $1.5k. The order must hand back mode, id, type and origin as they came here, with
  // the player's gid added.
  answerWithText("Config-goldBankrupt", R"({"bankruptPay": [
      {"mode": 2, "id": "gold_1", "type": 1, "origin": 7, "price": 1500, "count": 1250}]})");
  qv().routes.openBankrupt(Currency::gold);
  EXPECT_EQ(player.reads("offer.text"), "$1.5k = 12.5 gold");
  // The second offer is missing: its row shows nothing to pay and sells nothing.
  EXPECT_EQ(player.reads("secondOffer.text"), "$0 = 0 gold");
  player.tap("secondOffer.button");
  EXPECT_THAT(calls("Pay-createOrder"), IsEmpty());
  player.tap("offer.button");
  EXPECT_THAT(calls("Pay-createOrder"),
              ElementsAre(Json{{"mode", 2}, {"id", "gold_1"}, {"gid", account().gid}, {"type", 1}, {"origin", 7}}));
  player.tap("moreOffers.button");
  player.waitFor("shop.goods");
  // The offer stays among the popups beneath the shop that it opened.
  EXPECT_TRUE(qv().popups.find("GoldBankruptPopup"));
}

TEST_F(OffersJourney, AGoldOfferThatComesUpOverTheShopStillLeadsToOne) {
  openShop();
  qv().routes.openBankrupt(Currency::gold);
  player.tap("moreOffers.button");
  player.wait(1s);
  // One Pay-getMode comes from the shop opened at the start, so the second shows that the offer
  // opened a shop of its own rather than relying on the one below it.
  EXPECT_THAT(calls("Pay-getMode"), SizeIs(2));
}

TEST_F(OffersJourney, TheFirstPurchaseIsBoughtOnceAndItsOpenerHearsOfTheClosing) {
  int closings = 0;
  EXPECT_TRUE(qv().consts.isFirstPay);
  qv().routes.openFirstPay([&] { ++closings; });
  EXPECT_EQ(player.reads("firstPay.former"), "Was $2.99");
  // Two quick taps must pay out one package: a second delivery would show as 600,000 instead of
  // 300,000.
  player.doubleTap("firstPay.buy");
  player.wait(1s);
  expectGained(300'000);
  EXPECT_EQ(qv().player.getPoints(), account().point);
  EXPECT_FALSE(qv().consts.isFirstPay);
  expectTipAfter([&] { player.tap("firstPay.buy"); }, "MALL", "CHECK_LIMIT");
  // The popup is closed by its button and the popups are then cleared as well. The callback must
  // run once over both, not again for a popup that has already left.
  player.tap("popup.close");
  qv().popups.removeAllPopup();
  EXPECT_EQ(closings, 1);
}

// The English hall has no icon for it.
TEST_F(OffersJourney, TheFirstPurchaseGreetsAPlayerWhoHasBeenToATable) {
  support::TexasSeat me(phone, player);
  me.join();
  // A record of play on the account is what the greeting at the next login depends on, so the
  // journey stays until the server has written one.
  player.waitUntil([&] { return !account().poker.empty(); }, 180s);
  player.pressBack();
  player.wait(1s);
  // Leaving may ask for confirmation, depending on where the hand stands, so the question is
  // answered just when it appears.
  if (player.sees("popup.ok")) player.tap("popup.ok");
  player.waitUntil([&] { return !player.sees("room.menu"); }, 60s);

  phone.restart();
  player.tap("login.guest");
  player.waitFor("firstPay.former");
}

// Only its own package ends the offer, since only that delivery's origin tells the client so.
TEST_F(OffersJourney, AnotherPackLeavesTheFirstPurchaseOnOffer) {
  // Writing the record straight into the account stands for having been to a table, without
  // playing a hand.
  account().poker[400] = {.win = 1};
  const auto startAgain = [&] {
    phone.restart();
    player.tap("login.guest");
    player.waitFor("hall.shop");
    // The greeting comes up some time after the hall does, so looking for it at once could miss
    // it.
    player.wait(3s);
  };
  startAgain();
  // Without the offer at the outset, its presence at the end would say nothing about the purchase
  // in between.
  ASSERT_TRUE(player.sees("firstPay.former"));
  player.closePopups();
  openShop();
  buy("chips_1");
  player.closePopups();
  EXPECT_TRUE(qv().consts.isFirstPay);
  qv().routes.openFirstPay({});
  player.wait(1s);
  EXPECT_THAT(player.reads("firstPay.chips"), testing::Not(testing::IsEmpty()));
  EXPECT_THAT(player.reads("firstPay.buy"), testing::Not(testing::IsEmpty()));
  startAgain();
  EXPECT_TRUE(player.sees("firstPay.former"));
  EXPECT_TRUE(qv().consts.isFirstPay);
}

TEST_F(OffersJourney, TheFirstPurchaseShowsItsBonusApartUnlessItHasTickets) {
  // The money includes the bonus. 110,000 with a discount of 0.1 is 110,000 / 1.1 = 100,000 chips,
  // and the other 10,000 go on the extra line. Tickets take that line, so the second package keeps
  // its 120,000 whole. The +50% does not follow the discount: it is the same for 0.2 and for none.
  const std::tuple<const char*, const char*, const char*, const char*> cases[] = {
      {R"({"money": 110000, "discount": 0.1, "point": 5})", "100,000 chips", "5 Points", "10,000 chips"},
      {R"({"money": 120000, "discount": 0.2, "lottery": 3})", "120,000 chips +50%", "", "Tickets × 3"},
      {R"({"money": 120000})", "120,000 chips +50%", "", ""}};
  for (const auto& [package, chips, points, extra] : cases) {
    answerWithText("Pay-firstPay", package);
    qv().routes.openFirstPay({});
    EXPECT_EQ(player.reads("firstPay.chips"), chips);
    EXPECT_EQ(player.reads("firstPay.points"), points);
    EXPECT_EQ(player.reads("firstPay.extra"), extra);
    player.closePopups();
  }
}

TEST_F(OffersJourney, BuyingRaisesTheVipLevel) {
  reopenVip();
  EXPECT_EQ(player.reads("vip.nextLevel"), "v1");
  EXPECT_FALSE(player.sees("vip.selected"));
  // This button leads to the shop, so the goods can be bought without openShop.
  player.tap("vip.pay");
  buy("chips_5");
  reopenVip();
  EXPECT_EQ(qv().player.getVip(), 1);
  EXPECT_TRUE(player.sees("vip.selected"));
  EXPECT_EQ(player.reads("vip.payAim"), "15");
  player.tap("vip.help");
  EXPECT_EQ(player.reads("help.title"), "How VIP works");
}

TEST_F(OffersJourney, TheVipTableShowsWhatTheServerSends) {
  // The bar shows the share already paid: 1 - 45300 / 100000 = 0.547, since payAim is what is
  // still missing. That amount is rounded up, 45.3k to 46k, so it does not promise the level too
  // early. A share of zero and a missing one both read "-", and the next level is the current 2
  // plus one.
  answerWithText("Config-vip", R"({"vip": 2, "type": 3, "payAim": 45300, "nextAim": 100000,
      "privilege": {"sign": {"1": 0.125, "2": 0}, "reached": {"1": 1500000}}})");
  reopenVip();
  const std::pair<const char*, const char*> shown[] = {{"vip.sign.1", "12.5%"}, {"vip.sign.2", "-"},
                                                       {"vip.sign.3", "-"},     {"vip.reached.1", "1.5m"},
                                                       {"vip.payAim", "46k"},   {"vip.nextLevel", "v3"}};
  for (const auto& [name, text] : shown) EXPECT_EQ(player.reads(name), text);
  EXPECT_FALSE(player.sees("vip.pay.1"));
  EXPECT_NEAR(vipProgress(), 0.547, 1e-9);

  server.web.faults["Config-vip"].info = {{"type", 1}};
  reopenVip();
  EXPECT_EQ(vipProgress(), 1);

  // This replaces the whole prepared answer, including the type set just above. Without the two
  // aims there is nothing to divide, and the bar must be empty. The 7 is not taken over either:
  // the player keeps the level 2 received earlier.
  answerWithText("Config-vip", R"({"vip": 7, "type": 2})");
  reopenVip();
  EXPECT_EQ(vipProgress(), 0);
  EXPECT_EQ(qv().player.getVip(), 2);
}

TEST_F(OffersJourney, AnAgentsCardCopiesTheirChatIds) {
  answerWithText("Agency-user", R"([{"uid": 1}, {"uid": 2}, {"uid": 3}, {"uid": 4, "name": "Dewi", "wa": "0812"}])");
  showAgents();
  // A reference, so the later checks see what each copy has put there.
  const std::string& clipboard = phone.handset().handset().clipboard;
  EXPECT_THAT(calls("Agency-user"), ElementsAre(Json{{"type", "money"}}));
  // Sharing an x means that the fourth card starts the second row, under the first: three cards
  // fit in a row.
  EXPECT_EQ(player.waitFor("agent.4").x(), player.waitFor("agent.1").x());
  expectTipAfter([&] { player.tap("agents.copy"); }, "COMMON", "COPY_SUCCESS");
  // The button on the list copies the player's own uid, not an agent's.
  EXPECT_EQ(clipboard, std::to_string(account().uid));

  player.tap("agent.4");
  EXPECT_EQ(player.reads("contact.id"), "ID:4");
  player.tap("contact.wa.copy");
  EXPECT_EQ(clipboard, "0812");
  // This agent came without that id. The copy must empty the clipboard, or the number copied
  // before would pass for it.
  player.tap("contact.bbm.copy");
  EXPECT_EQ(clipboard, "");
  player.closePopups();

  answer("Agency-user", Json::array());
  showAgents();
  EXPECT_TRUE(player.sees("agents.empty"));
}

TEST_F(OffersJourney, RepliesOfTheWrongShapeHurtNothing) {
  // The values sit at the edges of their types or have the wrong kind. The smallest 64-bit integer
  // has no positive counterpart, 1e300 fits no integer, and payAim / nextAim, 1e308 / 1e-308,
  // overflows to infinity.
  const std::string record = R"({"mode": -2147483648, "type": 2147483647, "id": {}, "price": -1e308, "discount": 1e308,
      "money": -9223372036854775808, "count": -9223372036854775808, "vip": 2147483647, "payAim": 1e308, "nextAim": 1e-308,
      "delLine": "x", "hidden": 3, "currency": "USD", "uid": [], "bankruptReward": 9223372036854775807,
      "privilege": {"sign": 1, "reached": {"1": 1e300}}, "bankruptPay": {"money": 1e300, "discount": -1e308}})";
  // Four shapes go to eight commands in turn: a bare number, a mixed list, the record itself and a
  // list holding it. So a page that expects a list also gets an object, and the other way round.
  for (const Json& info : {Json(7), Json::array({1, "a"}), Json::decode(record), Json::array({Json::decode(record)})}) {
    for (const char* command : {"Pay-getMode", "Pay-getAllPayList", "User-payLog", "Config-bankrupt",
                                "Config-goldBankrupt", "Pay-firstPay", "Config-vip", "Agency-user"}) {
      answer(command, info);
    }
    openShop();
    player.tap("shop.record");
    qv().routes.openBankrupt(Currency::gold);
    player.wait(0.5s);
    player.pressBack();
    qv().routes.openBankrupt(Currency::chips);
    qv().routes.openFirstPay({});
    qv().routes.openVip();
    showAgents();
    // Taking a picture while the pages are up has the odd values drawn too, not just read.
    phone.ports.screenshot();
    player.closePopups();
  }
  expectGained(0);
}

}  // namespace
}  // namespace shop
