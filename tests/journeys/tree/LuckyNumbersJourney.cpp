/*
 * Follows lucky numbers from the shop's order through the draw to the prize, checking the popup
 * against the sandbox server's calls and account. A test usually buys with `buyPack`, names
 * winners with `chooseLuckyWinners`, moves the clock with `afterTheDraw` and opens the popup again
 * to claim. Winners are chosen by the server's present time, so this has to come before the clock
 * passes the draw. A claim then pays chips at once or opens a phone or address form, and it is the
 * form that sends the exchange.
 */
#include <gmock/gmock.h>

#include "app/Routes.h"
#include "app/Services.h"
#include "app/player/PlayerManager.h"
#include "base/Text.h"
#include "engine/Label.h"
#include "sandbox/web/LuckyNumbers.h"
#include "support/app/Journey.h"
#include "ui/UIButton.h"

namespace {

using base::Json;
using sandbox::Reply;

class LuckyNumbersJourney : public support::Journey {
 protected:
  LuckyNumbersJourney() : Journey({.market = "th"}) {
    // The empty `pop` list has to be in place before signing in, since a config loaded earlier
    // would not carry it.
    server.web.faults["Config-load"].info = {{"pop", Json::array()}};
    player.signInAsGuest();
  }

  void open() {
    // The callback adds up closings over all openings of a test. The price comes with the server's
    // reply, so a text of more than one character tells that the page is filled.
    qv().routes.openLuckyNumbers([this] { ++closed_; });
    player.waitUntil([this] { return player.reads("lucky.buy.1").size() > 1; });
    player.wait(0.5s);
  }
  void buyPack(int option) {
    player.tap(base::fill("lucky.buy.%s", option));
    // Covers the whole purchase, from the order to the numbers on the account; `ownNumber` finds
    // nothing before that.
    player.wait(3s);
  }
  void afterTheDraw() {
    // Sets the clock to a minute past the draw. The seconds already run are taken off because the
    // server adds them to the start time: with 12 run, the start is the draw plus 48, and the
    // clock reads the draw plus 60.
    server.options.startTime =
        sandbox::luckyDrawTime(server.unixTime()) + 60 - static_cast<std::int64_t>(server.timers.now().count());
  }
  std::string ownNumber(int index = 0) {
    // Reads from the first round on the account. Numbers bought after a draw are filed under
    // another round, so the tests take theirs before buying again.
    return account().extra["luckyNumbers"].members().begin()->second[index]["number"].asString();
  }
  // In a fresh opening, the winners' page.
  std::vector<engine::Node*> claimButtons() {
    // Opening anew shows the server's present state and replaces the nodes. Pointers from an
    // earlier call are therefore not to be used after the next one.
    player.closePopups();
    open();
    player.tap("lucky.tab.3");
    player.waitFor("lucky.winnerRow");
    return player.all("lucky.claim");
  }
  // In a fresh opening, the claim button of the winners' row of that number.
  engine::Node* claimButtonOf(const std::string& number) {
    for (engine::Node* button : claimButtons()) {
      // The label is looked up in the button's own row, so the number decides and not the position
      // in the list.
      if (dynamic_cast<const engine::Label&>(*button->parent()->find("lucky.winnerNumber")).text() == number) {
        return button;
      }
    }
    ADD_FAILURE() << "no claim for " << number;
    return nullptr;
  }
  // Up to the confirmation.
  void fillTopUp() {
    player.waitFor("ExchangePhoneCardPopup");
    // The form asks for the number twice, and both entries have to agree.
    player.type("phone.number", "0812345678");
    player.type("phone.repeated", "0812345678");
    player.tap("phone.ok");
  }
  void sendTopUp() {
    fillTopUp();
    player.tap("topUp.ok");
    player.waitForTip(poker::text("POINTSMALL", "GIFT_SUCCESS_TIP"));
  }
  // Takes a plain node pointer, which lets `testing::Truly` apply it to the whole list from
  // `claimButtons`.
  static bool enabled(const engine::Node* button) { return dynamic_cast<const ui::UIButton&>(*button).isEnabled(); }

  int closed_ = 0;
};

TEST_F(LuckyNumbersJourney, NumbersBoughtThroughTheShopShowWithThePrizesBeforeTheDraw) {
  open();
  const std::int64_t chips = account().money;
  buyPack(2);
  ASSERT_EQ(server.web.calls("Pay-createOrder").size(), 1u);
  // Option 2 is the pack of five, which the five rows below confirm.
  EXPECT_EQ(server.web.calls("Pay-createOrder")[0]["id"].asString(), "lucky_5");
  // Its button shows a price and a count of numbers alone, and the pack brings no more than those numbers.
  EXPECT_EQ(account().money, chips);
  player.tap("lucky.tab.2");
  player.waitFor("lucky.numberRow");
  EXPECT_EQ(player.all("lucky.numberRow").size(), 5u);
  // Before the draw a number reads as pending: the server's code 2.
  EXPECT_EQ(player.reads("lucky.status"), poker::text("BIGSURPRISE", "STATUS1"));
  player.tap("lucky.tab.3");
  player.waitFor("lucky.prizeRow");
  EXPECT_EQ(player.all("lucky.prizeRow").size(), 3u);
  // Before the draw the third tab lists the prizes; winners take their place afterwards.
  EXPECT_FALSE(player.sees("lucky.winnerRow"));
  player.pressBack();
  player.wait(1s);
  // One closing by the back key has to run the callback exactly once.
  EXPECT_EQ(closed_, 1);
}

TEST_F(LuckyNumbersJourney, TheBubbleCountsThePacksBoughtNotTheirNumbers) {
  const auto bought = [](int packs) { return base::fill(poker::text("BIGSURPRISE", "HASBUYVALUE"), packs); };
  open();
  EXPECT_EQ(player.reads("lucky.hasBuy"), bought(0));
  // Option 2 alone brings five numbers, so a bubble that counted numbers could not read 2.
  buyPack(2);
  buyPack(3);
  player.pressBack();
  player.wait(1s);
  open();
  EXPECT_EQ(player.reads("lucky.hasBuy"), bought(2));
}

TEST_F(LuckyNumbersJourney, AfterTheDrawAWinnerFillsThePhoneFormWhichSendsOneExchange) {
  open();
  buyPack(1);
  player.closePopups();
  // Prize 2 is the top-up, claimed with a phone number. The clock is still before the draw, so the
  // winner belongs to the round in which the number was bought.
  sandbox::chooseLuckyWinners(server, server.unixTime(), 2, Json::array({ownNumber()}));
  afterTheDraw();
  open();
  // The tip tells that the draw is over, and the purchase goes on, for the next draw.
  buyPack(1);
  EXPECT_THAT(player.tips(), testing::Contains(poker::text("BIGSURPRISE", "ERRORTIP1")));
  EXPECT_EQ(server.web.calls("Pay-createOrder").size(), 2u);
  player.tap("lucky.tab.2");
  player.waitFor("lucky.numberRow");
  // One number from each pack; the account keeps them under two rounds, the drawn one and the
  // next.
  EXPECT_EQ(player.all("lucky.numberRow").size(), 2u);
  EXPECT_EQ(account().extra["luckyNumbers"].members().size(), 2u);

  player.tap("lucky.tab.3");
  player.waitFor("lucky.winnerRow");
  ASSERT_EQ(player.all("lucky.claim").size(), 1u);
  // The claim's reply comes after the draw has closed: the form still opens, and it alone sends the exchange.
  server.web.faults["Activity-luckyNumberReward"].delay = 1s;
  player.tap("lucky.claim");
  // Well inside the reply's delay of one second, so the back key closes the popup while the claim
  // is still on its way.
  player.wait(0.2s);
  player.pressBack();
  fillTopUp();
  // Two quick taps must still send one exchange, or the prize would be ordered twice.
  player.doubleTap("topUp.ok");
  player.waitForTip(poker::text("POINTSMALL", "GIFT_SUCCESS_TIP"));
  const auto exchanges = server.web.calls("Pointshop-exchange");
  ASSERT_EQ(exchanges.size(), 1u);
  EXPECT_EQ(exchanges[0]["method"].asString(), "activity");
  EXPECT_EQ(exchanges[0]["field"]["msisdn"].asString(), "0812345678");
  // Being last in the log, the exchange was followed by no further request, such as a second
  // claim.
  EXPECT_EQ(server.web.log().back().name, "Pointshop-exchange");

  open();
  player.tap("lucky.tab.3");
  player.waitFor("lucky.winnerRow");
  // After the accepted exchange the row stays listed, but its button is disabled and carries
  // another text.
  EXPECT_FALSE(dynamic_cast<ui::UIButton&>(player.waitFor("lucky.claim")).isEnabled());
  EXPECT_EQ(player.reads("lucky.claim"), poker::text("ACTIVITY", "BUTTONLABLEL3"));
}

// Goods are owed until their exchange is accepted, so a form closed on the way leaves its row to claim again; and
// each winning number is a prize of its own, even two of one account for the same goods.
TEST_F(LuckyNumbersJourney, AGoodsPrizeStaysClaimableUntilItsFormIsSentAndEachWinningNumberGetsOne) {
  open();
  buyPack(2);
  // Pack 2 supplies the three numbers needed. Prize 1 leads to the address form and prize 2 to the
  // phone form, so the rows are expected to open their forms in the order of `forms`.
  sandbox::chooseLuckyWinners(server, server.unixTime(), 1, Json::array({ownNumber(0)}));
  sandbox::chooseLuckyWinners(server, server.unixTime(), 2, Json::array({ownNumber(1), ownNumber(2)}));
  afterTheDraw();
  const char* forms[] = {"AddressPopup", "ExchangePhoneCardPopup", "ExchangePhoneCardPopup"};
  for (std::size_t row = 0; row < std::size(forms); ++row) {
    // This pass opens each form and sends none. The next call to `claimButtons` closes the form
    // left open and lists the rows afresh.
    player.tap(*claimButtons().at(row));
    player.waitFor(forms[row]);
  }
  ASSERT_THAT(claimButtons(), testing::Each(testing::Truly(enabled)));

  for (std::size_t row = 0; row < std::size(forms); ++row) {
    SCOPED_TRACE(row);
    // The second pass claims the same rows and sends the forms. Paid rows keep their place in the
    // list, so `row` still points at the next unpaid one.
    player.tap(*claimButtons().at(row));
    if (row == 0) {
      player.waitFor("AddressPopup");
      player.type("address.name", "Sari");
      player.type("address.msisdn", "0812");
      player.type("address.zipcode", "10110");
      player.type("address.address", "1 Silom Road");
      player.tap("address.ok");
    } else {
      fillTopUp();
      player.tap("topUp.ok");
    }
    player.waitForTip(poker::text("POINTSMALL", "GIFT_SUCCESS_TIP"));
  }
  EXPECT_THAT(claimButtons(), testing::Each(testing::Not(testing::Truly(enabled))));
  std::vector<int> goods;
  for (const Json& exchange : server.web.calls("Pointshop-exchange")) goods.push_back(exchange["id"].asInt());
  // Prize 1 is ordered as goods 9101 and prize 2 as 9102, which appears twice, once for each
  // winning number.
  EXPECT_THAT(goods, testing::ElementsAre(9101, 9102, 9102));
}

// A form left unsent until the round is over leaves the prize owed: it is listed again after a later draw.
TEST_F(LuckyNumbersJourney, AGoodsPrizeLeftUnsentInItsRoundIsClaimedAfterALaterDraw) {
  open();
  buyPack(1);
  const std::string number = ownNumber();
  sandbox::chooseLuckyWinners(server, server.unixTime(), 2, Json::array({number}));
  afterTheDraw();
  player.tap(*claimButtonOf(number));
  player.waitFor("ExchangePhoneCardPopup");
  player.pressBack();

  constexpr std::int64_t kWeek = 7 * 86'400;
  // Two weeks are 2 * 604,800 = 1,209,600 seconds, enough to leave the round in which the prize
  // was won.
  server.options.startTime += 2 * kWeek;
  player.tap(*claimButtonOf(number));
  sendTopUp();
  ASSERT_EQ(server.web.calls("Pointshop-exchange").size(), 1u);
  EXPECT_EQ(server.web.calls("Pointshop-exchange")[0]["id"].asInt(), 9102);
  const std::vector<engine::Node*> rows = claimButtons();
  // Once paid, the number of the old round is gone from the list altogether; a disabled button
  // would not be enough.
  EXPECT_TRUE(std::ranges::none_of(rows, [&](const engine::Node* button) {
    return dynamic_cast<const engine::Label&>(*button->parent()->find("lucky.winnerNumber")).text() == number;
  }));
}

// A winner of two top-ups who leaves the first form unsent and sends the second is paid the second, and the first
// stays to be claimed.
TEST_F(LuckyNumbersJourney, AnExchangePaysTheRowWhoseFormWasOpenedLast) {
  open();
  buyPack(2);
  // Both numbers win the same prize, so the goods cannot tell the two rows apart and only the
  // number does.
  const std::string first = ownNumber(1), second = ownNumber(2);
  sandbox::chooseLuckyWinners(server, server.unixTime(), 2, Json::array({first, second}));
  afterTheDraw();
  player.tap(*claimButtonOf(first));
  player.waitFor("ExchangePhoneCardPopup");
  player.pressBack();

  // Finding the second row opens the popup anew, so the first claim has been made but its form
  // never sent.
  player.tap(*claimButtonOf(second));
  sendTopUp();
  // Checked by number: the payment must go to the second row, and the first must remain open to a
  // claim of its own.
  EXPECT_TRUE(enabled(claimButtonOf(first)));
  EXPECT_FALSE(enabled(claimButtonOf(second)));
  player.tap(*claimButtonOf(first));
  sendTopUp();
  EXPECT_FALSE(enabled(claimButtonOf(first)));
}

TEST_F(LuckyNumbersJourney, AParcelIsOrderedByItsAddressAndOneWithoutGoodsOrdersNothing) {
  open();
  buyPack(1);
  player.closePopups();
  sandbox::chooseLuckyWinners(server, server.unixTime(), 2, Json::array({ownNumber()}));
  afterTheDraw();
  // The claim's target and the exchange's reply are both set by the test, so what is checked is
  // how the client acts on them.
  server.web.faults["Pointshop-exchange"].reply = Reply();
  for (const bool named : {true, false}) {
    SCOPED_TRACE(named ? "with goods" : "without goods");
    Json target{{"to", "poinshopAddress"}};
    // With `pointshopId` the address form opens and its sending orders those goods. Without it the
    // client has nothing to order, so it shows the failure tip and no form.
    if (named) target.set("pointshopId", 106);
    server.web.faults["Activity-luckyNumberReward"].reply = Reply(Json{{"target", target}});
    open();
    player.tap("lucky.tab.3");
    player.tap(player.waitFor("lucky.claim"));
    if (named) {
      player.type("address.name", "Sari");
      player.type("address.msisdn", "0812");
      player.type("address.zipcode", "10110");
      player.type("address.address", "1 Silom Road");
      player.tap("address.ok");
      player.waitForTip(poker::text("POINTSMALL", "GIFT_SUCCESS_TIP"));
    } else {
      player.waitForTip(poker::text("POINTSMALL", "CODEFAIL"));
      EXPECT_FALSE(player.sees("AddressPopup"));
    }
    player.closePopups();
  }
  const auto exchanges = server.web.calls("Pointshop-exchange");
  // Two claims were made but one exchange arrived, that of the pass with goods, carrying the id
  // 106 from the claim's reply.
  ASSERT_EQ(exchanges.size(), 1u);
  EXPECT_EQ(exchanges[0]["id"], Json(106));
  EXPECT_EQ(exchanges[0]["method"].asString(), "activity");
}

TEST_F(LuckyNumbersJourney, AChipPrizeIsCreditedAndCelebrated) {
  open();
  buyPack(1);
  player.closePopups();
  sandbox::chooseLuckyWinners(server, server.unixTime(), 3, Json::array({ownNumber()}));
  afterTheDraw();
  // Read after the purchase and before the claim, so that the difference is the prize alone.
  const std::int64_t chips = account().money;
  // The grand prize's picture cannot be had: its box stays empty and its name hidden.
  server.web.faults["Activity-luckyNumberRecord"].info = {{"reward",
                                                           {{"1", {{"desc", "Phone"}, {"img", "lucky/missing.png"}}},
                                                            {"2", {{"desc", "Card"}, {"img", "lucky/card.png"}}},
                                                            {"3", {{"desc", "Chips"}, {"img", "lucky/chips.png"}}}}}};
  open();
  player.tap("lucky.tab.3");
  player.waitFor("lucky.claim");
  // Gives the pictures time to arrive or fail; looked at sooner, a box could be empty just because
  // its picture is still loading.
  player.wait(1s);
  const auto rows = player.all("lucky.winnerRow");
  ASSERT_GE(rows.size(), 2u);
  EXPECT_FALSE(rows[0]->find("lucky.prizeName")->isVisible());
  EXPECT_FALSE(rows[0]->find("lucky.prizePicture"));
  EXPECT_TRUE(rows[1]->find("lucky.prizeName")->isVisible());
  EXPECT_TRUE(rows[1]->find("lucky.prizePicture"));
  player.tap("lucky.claim");
  player.waitFor("GetRewardPopup");
  // Prize 3 pays 50,000 chips without a form, and the client's amount has to match the account's.
  EXPECT_EQ(qv().player.getMoney(), chips + 50'000);
  EXPECT_EQ(account().money, chips + 50'000);
}

TEST_F(LuckyNumbersJourney, TheBuyPageShowsTheServersPicturesInsideTheRimWithTheCountClearOfTheBanner) {
  open();
  // The pictures arrive after the page, so the slots are examined once all three are in.
  player.waitUntil([this] { return player.all("lucky.picture").size() == 3; });
  for (const char* slot : {"background", "banner", "bottom"}) {
    const auto slots = player.all(slot);
    ASSERT_EQ(slots.size(), 1u) << slot;
    EXPECT_EQ(slots[0]->children().size(), 1u) << slot;
  }
  const engine::Node* bubble = player.all("lucky.hasBuy")[0]->parent();
  // The loaded picture is a child of the slot, so the box is taken with its children; the slot's
  // own box may not cover what is drawn.
  EXPECT_FALSE(bubble->worldBox().intersects(player.all("banner")[0]->worldBoxWithChildren()));
  // The popup's rim is 4 wide.
  const engine::Rect frame = player.all("popup.body")[0]->worldBox(), page = player.all("lucky.buyPage")[0]->worldBox();
  // With the frame's right edge at 500, for example, the page may reach 496 at most; the left side
  // mirrors this.
  EXPECT_LE(page.right(), frame.right() - 4);
  EXPECT_GE(page.left(), frame.left() + 4);
}

TEST_F(LuckyNumbersJourney, PicturesOutsideTheWebAreNotLoaded) {
  // The addresses use the schemes file, ftp and javascript, and the one pack has a file address as
  // its icon.
  server.web.faults["Activity-luckyNumberDetails"].info = {
      {"background", "file:///etc/passwd"},
      {"banner", "ftp://host/x.png"},
      {"bottom", "javascript:x"},
      {"buytype", Json::array({{{"icon", "file:///x.png"}, {"price", 1}, {"currency", "USD"}}})}};
  open();
  EXPECT_FALSE(player.sees("lucky.picture"));
  EXPECT_FALSE(player.sees("lucky.buy.icon"));
  // The page still opens without pictures. The pack shows its price and currency as text, and
  // these five characters are also what `open` waits for.
  EXPECT_EQ(player.reads("lucky.buy.1"), "1 USD");
}

}  // namespace
