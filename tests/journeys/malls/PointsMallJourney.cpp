/*
 * Buys from the points mall and its gold counterpart through the screen, with the sandbox server
 * answering. A purchase goes from the cell's button to a confirmation or a form, then to one
 * exchange request whose reply moves the balances; prize forms send the same request under another
 * method. Tests place faults on a command before the step that triggers it, then check the
 * recorded requests, the screen and the player's balances. The figures rest on a new account's
 * 1,500 points, 50,000 chips and 50 gold.
 */
#include <numeric>
#include <set>

#include "MallsJourney.h"
#include "app/Const.h"
#include "app/views/GetRewardPopup.h"
#include "features/mall/GoodsGrid.h"
#include "ui/PagedList.h"

namespace malls_test {
namespace {

constexpr const char* kExchange = "Pointshop-exchange";

// The expected body of one exchange. Goods that need no form send an empty array as the field,
// while a top-up or a parcel sends an object.
Json exchange(int id, const char* method, const Json& field = Json::array()) {
  return {{"id", id}, {"field", field}, {"method", method}};
}

// Of the sandbox's goods, 101 is chips, 102 a top-up, 103 a parcel, 104 sold out; 201 to 203 are the same for gold.
class PointsMallJourney : public MallsJourney {
 protected:
  using MallsJourney::MallsJourney;

  // Closes whatever is open first, so a test can call it again to make the mall load afresh.
  void openMall() {
    player.closePopups();
    tapAndSettle("hall.pointsMall");
  }

  void buyChips() {
    player.tap("mall.buy.101");
    player.tap("popup.ok");
  }

  void typeNumber(std::string_view first, std::string_view second) {
    player.type("phone.number", first);
    player.type("phone.repeated", second);
    player.tap("phone.ok");
  }

  // Waits for the form to come up before typing. The email is left alone, which is why
  // addressFields expects it empty.
  void fillAddress(std::string_view address) {
    player.wait(0.8s);
    player.type("address.name", "Sari");
    player.type("address.msisdn", "0812");
    player.type("address.zipcode", "10110");
    player.type("address.address", address);
  }

  static Json addressFields(std::string_view address) {
    return {{"name", "Sari"}, {"msisdn", "0812"}, {"email", ""}, {"zipcode", "10110"}, {"address", address}};
  }

  // Makes a list ask for its next page. It jumps to 20 short of the last offset, then drags by
  // 100, which is more than is left and so pulls at the end. The closing wait gives the reply time
  // to arrive.
  void scrollToEnd(std::string_view name) {
    auto& list = static_cast<ui::PagedList&>(player.waitFor(name));
    const engine::Vec2 middle = list.worldBox().center();
    list.jumpToOffset(list.contentLength() - list.height() - 20);
    player.drag(middle, middle + engine::Vec2{0, 100});
    player.wait(1s);
  }
};

TEST_F(PointsMallJourney, ADoubleTapBuysChipsOnce) {
  openMall();
  player.tap("mall.buy.101");
  EXPECT_EQ(player.reads("popup.text"), "Spend 100 points on 10,000 chips?");
  player.doubleTap("popup.ok");
  player.waitFor("reward.ok");

  EXPECT_THAT(server.web.calls(kExchange), ElementsAre(exchange(101, "point")));
  EXPECT_EQ(qv().player.getMoney(), 60'000);
  EXPECT_EQ(player.reads("mall.balance"), "1400");
  // The one stock request belongs to the opening; the purchase brings no second one.
  EXPECT_EQ(server.web.calls("Pointshop-remainList").size(), 1u);
}

TEST_F(PointsMallJourney, ASlowExchangeCannotBeRepeatedAndStillCountsAfterClosing) {
  // Only the delay is set, so the sandbox still gives its ordinary reply, just later than all the
  // taps below.
  server.web.faults[kExchange].delay = 4s;
  openMall();
  buyChips();
  tapAndSettle("mall.buy.101");
  EXPECT_FALSE(player.sees("popup.ok"));
  player.tap("popup.close");
  player.waitFor("reward.ok");
  EXPECT_EQ(std::pair(qv().player.getPoints(), qv().player.getMoney()), std::pair(1'400L, 60'000L));
}

TEST_F(PointsMallJourney, TheBalanceMustCoverThePrice) {
  // Exactly the price of item 101 and less than the 300 of item 102. The first is sold, so a
  // balance equal to the price is enough, and the refused one sends no request.
  account().point = 100;
  openMall();
  player.tap("mall.buy.102");
  EXPECT_EQ(player.reads("popup.text"), "Not enough points");
  player.tap("popup.ok");
  buyChips();
  player.waitFor("reward.ok");
  EXPECT_THAT(server.web.calls(kExchange), ElementsAre(exchange(101, "point")));
}

TEST_F(PointsMallJourney, EachRefusalHasItsTip) {
  openMall();
  for (const auto& [ret, key] :
       {std::pair{4, "EXCHANGE_TOO_MANY"}, {5, "EXCHANGE_TOO_MANY"}, {7, "GOODS_NOT_ENOUGH"}, {2, "CODEFAIL"}}) {
    // The refusal carries a balance of 1 that must be ignored; the check after the loop still
    // finds 1500.
    server.web.faults[kExchange].reply = refusal(ret, {{"point", 1}});
    buyChips();
    expectTip("POINTSMALL", key);
  }
  // Replaces the whole fault, so the last refusal is gone and the request itself fails.
  server.web.faults[kExchange] = {.error = 7};
  buyChips();
  expectTip("HTTP", "TIMEOUT");
  EXPECT_EQ(player.reads("mall.balance"), "1500");
}

TEST_F(PointsMallJourney, RepliesWithoutBalancesChangeNone) {
  server.web.faults["Pointshop-remainList"].reply = Reply(Json{{"list", Json::object()}});
  // The reply names an amount won but no new totals. The client takes balances from totals alone
  // and does not add the 10 itself.
  server.web.faults[kExchange].reply = Reply(Json{{"addMoney", 10}});
  openMall();
  buyChips();
  player.waitFor("reward.ok");
  EXPECT_EQ(std::pair(qv().player.getPoints(), qv().player.getMoney()), std::pair(1'500L, 50'000L));
}

TEST_F(PointsMallJourney, KindAndStockDecideWhatACellOffers) {
  const auto goods = [](int id, int cid) { return Json{{"id", id}, {"cid", cid}, {"name", "Prize"}, {"num", 1}}; };
  // The second number is the kind, and it decides how a missing stock entry is read: item 2 of
  // kind 3 is sold out without one, while item 4 of kind 6 merely shows no count.
  const Json list = Json::array({goods(1, 1), goods(2, 3), goods(3, 0), goods(4, 6), goods(5, 6), goods(6, 9)});
  server.web.faults["Pointshop-getList"].reply = Reply(Json{{"list", list}});
  // Item 1 has a stock of 9 that its cell does not show. The count of item 6 is a string and still
  // reads as 3.
  server.web.faults["Pointshop-remainList"].reply =
      Reply(Json{{"list", Json{{"1", 9}, {"5", 2}, {"6", "3"}}}, {"hidden", Json::array({"3"})}});
  openMall();

  EXPECT_FALSE(player.sees("mall.goods.3"));
  EXPECT_EQ(player.reads("mall.goods.1"), "Prize");
  EXPECT_EQ(player.reads("mall.goods.4"), "Prize");
  EXPECT_EQ(player.reads("mall.goods.5"), "2 left Prize");
  EXPECT_EQ(player.reads("mall.goods.6"), "3 left Prize");
  EXPECT_EQ(player.all("goods.soldOut").size(), 1u);
  EXPECT_TRUE(player.waitFor("mall.goods.2").find("goods.soldOut"));
  // An item of kind 6 has no button even with 2 left. The sold-out item 2 can be tapped, but no
  // confirmation follows.
  EXPECT_FALSE(player.sees("mall.buy.5"));
  player.tap("mall.buy.2");
  EXPECT_FALSE(player.sees("popup.ok"));
  player.tap("mall.buy.1");
  EXPECT_TRUE(player.sees("popup.ok"));
}

// However many other ids the stock hides before it, an item that it names is not offered, and the rest of the
// catalogue is, up to as many as the mall offers.
TEST_F(PointsMallJourney, TheStockHidesEachItemThatItNamesAndTheRestAreOffered) {
  // Both ends are included: ids(1, 3) gives 1, 2 and 3.
  const auto ids = [](int first, int last) {
    std::vector<int> list(static_cast<std::size_t>(last - first + 1));
    std::iota(list.begin(), list.end(), first);
    return list;
  };
  struct Case {
    int items;
    std::vector<int> hidden, offered;
  };
  std::vector<int> othersFirst = ids(1000, 1069);
  othersFirst.push_back(3);
  // The first case puts 70 foreign ids before the 3 that matters, so a reader that stops early
  // would still offer item 3. The second hides 10 of 70 and expects the other 60.
  const Case cases[] = {{3, othersFirst, {1, 2}}, {70, ids(1, 10), ids(11, 70)}};
  for (const Case& test : cases) {
    Json list = Json::array(), hidden = Json::array();
    for (const int id : ids(1, test.items)) list.push({{"id", id}, {"cid", 1}, {"name", "Prize"}, {"num", 1}});
    for (const int id : test.hidden) hidden.push(std::to_string(id));
    server.web.faults["Pointshop-getList"].reply = Reply(Json{{"list", list}});
    server.web.faults["Pointshop-remainList"].reply = Reply(Json{{"list", Json::object()}, {"hidden", hidden}});
    qv().consts.pointsMallVersion = std::to_string(test.items);  // so that the catalogue is fetched anew
    openMall();
    // The grid builds the rows that it shows.
    auto& grid = *player.all<mall::GoodsGrid>().at(0);
    // A cell can be seen from several rows. The set keeps it once and in ascending order, as the
    // expected list has it.
    std::set<int> offered;
    for (std::size_t row = 0; row < grid.rowCount(); ++row) {
      grid.jumpTo(row);
      player.wait(0.1s);
      for (const int id : ids(1, test.items)) {
        if (player.sees(base::fill("mall.goods.%s", id))) offered.insert(id);
      }
    }
    EXPECT_EQ(std::vector(offered.begin(), offered.end()), test.offered) << test.items;
  }
}

TEST_F(PointsMallJourney, TheCatalogueIsFetchedUntilTheCurrentVersionHasCome) {
  openMall();
  openMall();
  EXPECT_EQ(server.web.calls("Pointshop-getList").size(), 1u);

  qv().consts.pointsMallVersion = "newer";
  // The fault lasts for one request. That failed fetch must neither show the old goods nor count
  // as having the new version, so the next opening asks again: one request before the change and
  // two after it.
  server.web.faults["Pointshop-getList"] = {.error = 7, .times = 1};
  openMall();
  EXPECT_FALSE(player.sees("mall.goods.101"));
  openMall();
  EXPECT_TRUE(player.sees("mall.goods.101"));
  EXPECT_EQ(server.web.calls("Pointshop-getList").size(), 3u);
}

// Outside the Thai market a top-up names no operator.
TEST_F(PointsMallJourney, ATopUpNeedsTheNumberTwice) {
  openMall();
  player.tap("mall.buy.102");
  EXPECT_FALSE(player.sees("phone.operator.1"));
  // Both fields are trimmed before they are checked: a lone space counts as no number, and 0812
  // with spaces around it equals the plain 0812 below.
  typeNumber(" ", "0812");
  expectTip("POINTSMALL", "PHONE_NUM_NIL_TIPS");
  typeNumber(" 0812 ", "0813");
  expectTip("POINTSMALL", "CONFIRM_NIL_TIPS");
  typeNumber(" 0812 ", "0812");
  EXPECT_FALSE(player.sees("topUp.operator"));
  player.doubleTap("topUp.ok");
  expectTip("POINTSMALL", "GIFT_SUCCESS_TIP");
  EXPECT_THAT(server.web.calls(kExchange), ElementsAre(exchange(102, "point", {{"msisdn", "0812"}, {"telco", 0}})));
  EXPECT_EQ(player.reads("mall.balance"), "1200");
  EXPECT_THAT(player.reads("mall.goods.102"), testing::StartsWith("39 left"));
}

TEST_F(PointsMallJourney, AParcelNeedsAnAddressWhichIsCutBetweenCharactersAndRemembered) {
  std::string thai;
  // Each of these characters takes three bytes in UTF-8, so the address is 210 bytes long. What is
  // sent ends at 198 bytes, which is 66 whole characters.
  for (int i = 0; i < 70; ++i) thai += "ก";
  const auto openForm = [this] {
    player.tap("mall.buy.103");
    tapAndSettle("popup.ok");
  };
  openMall();
  openForm();
  fillAddress("   ");
  tapAndSettle("address.ok");
  EXPECT_THAT(server.web.calls(kExchange), IsEmpty());

  openForm();
  fillAddress(thai);
  player.doubleTap("address.ok");
  expectTip("POINTSMALL", "GIFT_SUCCESS_TIP");
  // Nothing is typed this time; the second order must carry the address remembered from the first.
  openForm();
  tapAndSettle("address.ok");

  const Json sent = exchange(103, "point", addressFields(thai.substr(0, 198)));
  EXPECT_THAT(server.web.calls(kExchange), ElementsAre(sent, sent));
  // Two parcels at 500 points each: 1,500 less 1,000.
  EXPECT_EQ(account().point, 500);
}

TEST_F(PointsMallJourney, AWonPrizeIsOrderedOnceUnderItsOwnMethod) {
  // This balance must not be taken over, since a prize costs no points; the last check still finds
  // 1,500, even with the mall open underneath.
  server.web.faults[kExchange].reply = Reply(Json{{"point", 1}});
  const auto win = [this](const char* form) {
    const Json target{
        {"to", form}, {"pointshopId", 77}, {"method", "activity"}, {"telco", Json::array({1, 2, 9})}, {"way", 2}};
    app::celebrate({.money = 1, .target = target});
    player.tap("reward.ok");
  };
  win("poinshopAddress");
  fillAddress("Jalan 1");
  player.tap("address.ok");
  expectTip("ACTIVITY", "WRITE_SUCCESS");

  openMall();  // which must not take the order for its own
  win("poinshopMsisdn");
  // No operator is picked here, and the order names 1, the first of those that the prize lists.
  typeNumber("0812", "0812");
  player.doubleTap("topUp.ok");
  expectTip("FEEDBACK", "SUBMITSUCCESS");

  EXPECT_THAT(server.web.calls(kExchange), ElementsAre(exchange(77, "activity", addressFields("Jalan 1")),
                                                       exchange(77, "activity", {{"msisdn", "0812"}, {"telco", 1}})));
  EXPECT_EQ(qv().player.getPoints(), 1'500);
}

TEST_F(PointsMallJourney, ListsGrowByPagesAndStopAtOneBeyondTheFifth) {
  openMall();
  tapAndSettle("mall.rankTab");
  // The second page fails once. The list must stay usable and ask for page 2 again on the next
  // pull, not skip to page 3.
  server.web.faults["User-pointRank"] = {.error = 28, .times = 1};
  scrollToEnd("mall.list");
  expectTip("HTTP", "TIMEOUT");
  // A next page of 6 ends the list, so the third pull sends nothing and the two pages of ten
  // remain.
  server.web.faults["User-pointRank"] = {.info = {{"nextpage", 6}}};
  scrollToEnd("mall.list");
  scrollToEnd("mall.list");
  EXPECT_THAT(server.web.calls("User-pointRank"), ElementsAre(Json{{"page", 1}}, Json{{"page", 2}}, Json{{"page", 2}}));
  EXPECT_EQ(player.all("mall.rank").size(), 20u);

  // An empty first page is not kept: coming back to the tab asks again and gets ten records. The
  // ranking, which has rows, is not fetched again on the way.
  server.web.faults["Pointshop-exchangeLog"] = {.reply = Reply(Json{{"list", Json::array()}}), .times = 1};
  tapAndSettle("mall.recordsTab");
  EXPECT_TRUE(player.seesText("No exchanges yet"));
  tapAndSettle("mall.rankTab");
  tapAndSettle("mall.recordsTab");
  EXPECT_EQ(player.all("mall.record").size(), 10u);
  EXPECT_EQ(server.web.calls("User-pointRank").size(), 3u);

  Json log = Json::array();
  // Twelve rows run through the states 0 to 5 twice. Finding the text 12 shows that the last row
  // was reached.
  for (int i = 0; i < 12; ++i) log.push({{"name", "Bear"}, {"status", i % 6}, {"time", "noon"}});
  account().extra.set("exchanges", {{"point", log}});
  tapAndSettle("mall.myRecords");
  scrollToEnd("records.list");
  for (const char* row : {"Processing", "Sent", "Failed", "12"}) EXPECT_TRUE(player.seesText(row)) << row;
}

TEST_F(PointsMallJourney, RepliesOfTheWrongShapeBreakNothing) {
  // Entries that are no objects, an id far beyond any integer, negative numbers, and arrays or
  // numbers where text belongs.
  const Json rows = Json::array({7, "x", Json::array(), Json{{"id", 1e300}, {"num", -1}, {"rank", 2}, {"status", -9}},
                                 Json{{"name", Json::array({1})}, {"icon", 5}, {"telco", "1"}, {"rank", 1}}});
  const Json odd{{"list", rows}, {"rankList", rows}, {"myself", 3}, {"hidden", 1}, {"nextpage", -4}, {"point", "x"}};
  // The object comes last on purpose: it alone has a list, and the row count after the loop is
  // taken from the popup that it leaves open. All five entries get a row there, the malformed ones
  // too.
  for (const Json& info : {Json("text"), rows, odd}) {
    for (const char* command : {"Pointshop-remainList", "Pointshop-getList", "Pointshop-exchangeLog",
                                "Pointshop-myExchangeLog", "User-pointRank"}) {
      server.web.faults[command].reply = Reply(info);
    }
    openMall();
    for (const char* button : {"mall.rankTab", "mall.recordsTab", "mall.myRecords"}) tapAndSettle(button);
    EXPECT_EQ(player.reads("mall.balance"), "1500");
  }
  EXPECT_EQ(player.all("records.row").size(), rows.size());
}

struct GoldMallJourney : PointsMallJourney {
  GoldMallJourney() : PointsMallJourney({.market = "th"}) {}
};
using ThaiPointsMallJourney = GoldMallJourney;

TEST_F(ThaiPointsMallJourney, ATopUpNeedsAnOfferedOperator) {
  openMall();
  player.tap("mall.buy.102");
  // Operator 3 is on the form but not offered for this item. It is tapped by position, and the tip
  // below shows that the tap chose nothing.
  player.tapAt(player.waitFor("phone.operator.3").worldBox().center());
  typeNumber("0812", "0812");
  expectTip("POINTSMALL", "CHOOSE_CARD_TIPS");
  player.tap("phone.operator.2");
  // The numbers typed before the tip are still in the form, so choosing an operator is enough.
  player.tap("phone.ok");
  EXPECT_TRUE(player.sees("topUp.operator"));
  player.tap("topUp.ok");
  expectTip("POINTSMALL", "GIFT_SUCCESS_TIP");
  EXPECT_THAT(server.web.calls(kExchange), ElementsAre(exchange(102, "point", {{"msisdn", "0812"}, {"telco", 2}})));
}

TEST_F(GoldMallJourney, GoldBuysInUnitsAndTheLobbyFollows) {
  // Holds the stock back beyond the 0.8 seconds of settling, so that the mall is first seen
  // without its address button. Reading the price lets the reply arrive, and the button is there
  // afterwards.
  server.web.faults["Pointshop-remainList"] = {.delay = 2s, .times = 1};
  player.tap("tile.gold");
  tapAndSettle("gold.mall");
  EXPECT_FALSE(player.sees("mall.address"));
  EXPECT_FALSE(player.sees("mall.rankTab"));
  EXPECT_EQ(player.reads("mall.buy.201"), "2.5");
  EXPECT_TRUE(player.sees("mall.address"));

  player.tap("mall.buy.201");
  player.tap("popup.ok");
  tapAndSettle("reward.ok");
  // 50 less 2.5. The lobby behind the mall must follow each purchase; the top-up then takes 10
  // more and leaves 37.5 in both places.
  EXPECT_EQ(player.reads("gold.balance"), "47.5");

  player.tap("mall.buy.202");
  player.tap("phone.operator.3");
  typeNumber("0812", "0812");
  player.doubleTap("topUp.ok");
  expectTip("FEEDBACK", "SUBMITSUCCESS");
  EXPECT_THAT(server.web.calls(kExchange),
              ElementsAre(exchange(201, "gold"), exchange(202, "gold", {{"msisdn", "0812"}, {"telco", 3}})));
  EXPECT_EQ(player.reads("mall.balance"), "37.5");
  EXPECT_EQ(player.reads("gold.balance"), "37.5");
}

}  // namespace
}  // namespace malls_test
