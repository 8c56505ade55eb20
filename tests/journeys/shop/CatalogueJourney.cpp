/*
 * Checks what the shop lists and how it words it. The server's answers for pay modes and products
 * are replaced by the test, the shop is opened or reopened to take them in, and the result is read
 * from nodes named after product or method ids. The recorded product requests show which lists
 * were fetched and which came from the app's own copy. Reopening matters, because the modes, their
 * versions and their hidden ids are taken in when the shop opens.
 */
#include <numeric>

#include "ShopJourney.h"
#include "app/Const.h"
#include "app/Events.h"
#include "engine/Sprite.h"
#include "features/shop/mall/Goods.h"

namespace shop {
namespace {

class CatalogueJourney : public ShopJourney {
 protected:
  explicit CatalogueJourney(const char* market = "en") : ShopJourney({.market = market}) {}

  // Offers rows with a mode and nothing else: no version and no hidden products.
  void offerModes(std::initializer_list<int> modes) {
    Json rows = Json::array();
    for (const int mode : modes) rows.push({{"mode", mode}});
    answer("Pay-getMode", rows);
  }

  void reopenShop() {
    player.closePopups();
    openShop();
  }

  // Lists the modes in the order of the requests, repeats included, so a list taken from the app's
  // copy leaves no entry.
  std::vector<int> modesAskedFor() {
    std::vector<int> modes;
    for (const Json& param : calls("Pay-getAllPayList")) modes.push_back(param["mode"].asInt());
    return modes;
  }

  // Casts to a reference, so a node that is not a sprite throws instead of yielding an empty name.
  std::string pictureOf(const std::string& name) {
    return dynamic_cast<engine::Sprite&>(player.waitFor(name)).picture().name();
  }
};

TEST_F(CatalogueJourney, RowsShowExactAmountsRatesAndPrices) {
  // Row 1 gives 100,000 + 15% = 115,000 chips, and over $5 that is 23,000 for a dollar. Row 2's
  // former rate is 99,000 / 0.99 = 100,000. Row 3 costs nothing and must show no rate, as there is
  // nothing to divide by. Counts of type 1 are in hundredths: 1250 reads 12.5, and 1000 with half
  // as much again reads 15. Row 7 goes far beyond a 64-bit integer once its bonus is applied, and
  // must still get a picture.
  answerWithText("Pay-getAllPayList", R"([
      {"id": 1, "type": 2, "money": 100000, "discount": 0.15, "price": 5, "currency": "USD"},
      {"id": 2, "type": 2, "money": 99000, "discount": 0.125, "price": 0.99, "currency": "USD"},
      {"id": 3, "type": 2, "money": 99000, "price": 0, "currency": "USD"},
      {"id": 4, "type": 1, "count": 1250, "price": 30, "currency": "THB"},
      {"id": 5, "type": 1, "count": 1000, "money": 1000, "discount": 0.5, "price": 1, "currency": "USD"},
      {"id": 6, "type": 3, "prop": 1000, "propnum": 12, "name": "Speaker"},
      {"id": 7, "type": 2, "money": 9000000000000000000, "discount": 1e300, "price": 1e-300, "currency": "USD"}])");
  openShop();
  const std::pair<const char*, const char*> shown[] = {
      {"1.amount", "115,000"}, {"1.former", "100,000"}, {"1.bonus", "+15%"}, {"1.rate", "$1=23,000 chips"},
      {"1.buy", "$5"},         {"2.bonus", "+12.5%"},   {"2.buy", "$0.99"},  {"2.formerRate", "$1=100,000 chips"},
      {"3.rate", ""},          {"4.amount", "12.5"},    {"4.buy", ""},       {"5.amount", "15"},
      {"5.former", "10"},      {"6.name", "Speaker"},   {"6.count", "x12"}};
  for (const auto& [part, text] : shown) EXPECT_EQ(player.reads(std::string("goods.") + part), text) << part;
  // Row 2's bonus lifts it to 111,375, yet it shares the picture of row 3, which has 99,000 and no
  // bonus.
  for (const auto& [id, size] : {std::pair{2, 5}, {3, 5}, {1, 6}, {7, 6}})
    EXPECT_EQ(pictureOf(base::fill("goods.%s.picture", id)), base::fill("image/mall/Mall_chip_item_%s.png", size));
}

TEST_F(CatalogueJourney, AListIsFetchedOncePerVersionButNeverKeptWhenRefusedOrFromTheStore) {
  openShop();
  refuse("Pay-getAllPayList", 1);
  player.tap("method.2");
  EXPECT_FALSE(player.sees("goods.chips_1"));
  server.web.faults.clear();
  for (const char* method : {"method.1", "method.2", "method.1", "method.2"}) player.tap(method);
  EXPECT_TRUE(player.sees("goods.chips_1"));
  // Mode 1 is asked for on opening and at each return to it. Mode 2 is asked for twice, since the
  // first answer was refused; its last tap is served from the kept list and adds nothing.
  EXPECT_THAT(modesAskedFor(), ElementsAre(1, 2, 1, 2, 1));

  // Sending the saved version back marks the kept list as current. The hidden product must then
  // vanish without a sixth request, so hiding applies to a kept list too.
  const std::string version = qv().state.getString("KEY_MALL_VERSION_202");
  answer("Pay-getMode", Json::array({Json{{"mode", 2}, {"time", version}, {"hidden", Json::array({"chips_1"})}}}));
  reopenShop();
  EXPECT_FALSE(player.sees("goods.chips_1"));
  EXPECT_TRUE(player.sees("goods.chips_2"));
  EXPECT_THAT(modesAskedFor(), SizeIs(5));

  // Another version makes the kept list stale, which brings the sixth request, at index 5.
  answerWithText("Pay-getMode", R"([{"mode": 2, "time": 7}])");
  reopenShop();
  EXPECT_EQ(calls("Pay-getAllPayList").at(5), (Json{{"gid", account().gid}, {"mode", 2}, {"type", 2}}));
}

TEST_F(CatalogueJourney, NothingOfAnEarlierTabShowsUnderTheNext) {
  for (const char* slow : {"Pay-getMode", "Pay-getAllPayList"}) {
    // Delays one answer by two seconds; the wait of three lets it arrive after the tab has
    // changed, when it must no longer fill the list.
    server.web.faults[slow] = {.delay = 2s, .times = 1};
    reopenShop();
    player.tap("shop.tab.props");
    player.wait(3s);
    EXPECT_TRUE(player.sees("goods.speaker_1")) << slow;
    EXPECT_FALSE(player.sees("goods.chips_1")) << slow;
  }
  offerModes({});
  player.tap("shop.tab.chips");
  EXPECT_TRUE(player.sees("shop.empty"));
  EXPECT_FALSE(player.sees("method.2"));
}

TEST_F(CatalogueJourney, FourBanksFoldIntoOneEntryThatCanAlwaysBeOpened) {
  offerModes({99, 13, 14, 15});
  openShop();
  // With three of the four banks on offer there is no folded entry.
  EXPECT_FALSE(player.sees("method.123"));

  offerModes({13, 2, 14, 15, 16});
  reopenShop();
  EXPECT_FALSE(player.sees("method.15"));
  for (const char* name : {"method.123", "method.15", "method.fold", "method.2"}) player.tap(name);
  EXPECT_FALSE(player.sees("method.15"));

  // With banks alone on offer the fold starts open, so it is closed and opened again here before
  // 16 is picked.
  offerModes({14, 13, 15, 16});
  reopenShop();
  for (const char* name : {"method.fold", "method.123", "method.16"}) player.tap(name);
  // The first opening asks for 99. The second skips bank 13, which is folded away, and asks for 2,
  // then 15, then 2 again. The third has nothing outside the fold and asks for its first bank, 14,
  // then 16.
  EXPECT_THAT(modesAskedFor(), ElementsAre(99, 2, 15, 2, 14, 16));
}

TEST_F(CatalogueJourney, TheOpenerPicksTheTabAndHearsOfTheClosing) {
  int closings = 0;
  qv().bus.addListener(app::events::SLOT_BTN_ENABLE, qv().lifetime, [&] { ++closings; });
  // Hides the gold tab, yet an opener that asks for gold must still get the gold goods.
  qv().consts.isGoldShow = 0;
  qv().routes.openShopAt(app::Currency::gold);
  player.waitFor("goods.gold_1");
  EXPECT_FALSE(player.sees("shop.tab.gold"));
  EXPECT_EQ(player.reads("shop.balance"), "50");
  player.tap("shop.tab.chips");
  EXPECT_EQ(player.reads("shop.balance"), "50k");
  player.closePopups();
  EXPECT_EQ(closings, 1);

  qv().routes.openPropShop();
  buy("speaker_1");
  EXPECT_EQ(calls("Pay-createOrder").at(0)["type"], Json(3));
  EXPECT_GE(account().extra["props"]["1000"].asInt(), 5);
  // The listener counts into a local variable by reference, so the shop is closed while that
  // variable still exists.
  player.closePopups();
}

// However many other ids a pay mode hides before it, a product that it names is not shown, and the rest of the
// catalogue is, up to as many as the shop shows.
TEST_F(CatalogueJourney, AModeHidesEachProductThatItNamesAndShowsTheRest) {
  // Lists the ids from first to last, both included.
  const auto ids = [](int first, int last) {
    Json list = Json::array();
    for (int id = first; id <= last; ++id) list.push(id);
    return list;
  };
  struct Case {
    int products;
    Json hidden;
    std::vector<int> shown;
  };
  // In the first case 70 unknown ids stand before the 3 that must still be found. In the second,
  // 3.0 hides product 3, but the text "2" and the list [1] hide neither 2 nor 1. In the third, 70
  // of 80 products remain, and the shop stops at its row limit.
  const Case cases[] = {
      {3, ids(1000, 1069).push(3), {1, 2}},
      {3, Json::array({"2", 3.0, Json::array({1})}), {1, 2}},
      {80, ids(1, 10),
       [] {
         // The expected ids run from 11 to 10 + kMostRows: hidden products do not use up rows.
         std::vector<int> shown(Goods::kMostRows);
         std::iota(shown.begin(), shown.end(), 11);
         return shown;
       }()},
  };
  for (const Case& test : cases) {
    Json products = Json::array();
    for (int id = 1; id <= test.products; ++id) {
      products.push({{"id", id}, {"type", 2}, {"money", 1000 * id}, {"price", 1}, {"currency", "USD"}});
    }
    answer("Pay-getAllPayList", products);
    answer("Pay-getMode", Json::array({Json{{"mode", 2}, {"hidden", test.hidden}}}));
    reopenShop();
    std::vector<int> shown;
    for (int id = 1; id <= test.products; ++id) {
      if (player.sees(base::fill("goods.%s.buy", id))) shown.push_back(id);
    }
    EXPECT_EQ(shown, test.shown) << test.hidden.encode();
  }
}

// An id matches the same JSON value however it is written: a whole number as a fraction, an object's members in any
// order, [] as {}; a number never matches a text, nor a text one that only starts like it.
TEST_F(CatalogueJourney, AHiddenIdMatchesTheSameValueHoweverItIsWritten) {
  // The products are told apart by name, because ids such as 7 and "7" would look alike in a
  // node's name.
  answerWithText("Pay-getAllPayList", R"([
      {"id": 7, "type": 3, "prop": 2000, "name": "Alpha"},
      {"id": "7", "type": 3, "prop": 2000, "name": "Bravo"},
      {"id": 2.5, "type": 3, "prop": 2000, "name": "Charlie"},
      {"id": [], "type": 3, "prop": 2000, "name": "Delta"},
      {"id": {"a": 1, "b": [2, "x:y;"]}, "type": 3, "prop": 2000, "name": "Echo"},
      {"id": "s1:a", "type": 3, "prop": 2000, "name": "Foxtrot"},
      {"id": true, "type": 3, "prop": 2000, "name": "Golf"},
      {"id": 0, "type": 3, "prop": 2000, "name": "Hotel"},
      {"id": "s1:ab", "type": 3, "prop": 2000, "name": "India"}])");
  // 7.0 hides Alpha but not Bravo, whose id is a text; {} hides Delta's []; -0.0 hides Hotel's 0.
  // 2.25 is not Charlie's 2.5, the text "true" is not Golf's true, and "s1:a" hides Foxtrot but
  // not India, whose id is longer.
  answerWithText("Pay-getMode", R"([{"mode": 2, "hidden": [
      7.0, {}, {"b": [2.0, "x:y;"], "a": 1}, "s1:a", 2.25, "true", -0.0]}])");
  openShop();
  for (const char* hidden : {"Alpha", "Delta", "Echo", "Foxtrot", "Hotel"})
    EXPECT_FALSE(player.seesText(hidden)) << hidden;
  for (const char* shown : {"Bravo", "Charlie", "Golf", "India"}) EXPECT_TRUE(player.seesText(shown)) << shown;
}

// The texts that one market must show for chips_1. The market also names the test's instance.
struct MarketPrice {
  const char *market, *price, *rate;
};

class MarketPriceJourney : public CatalogueJourney, public testing::WithParamInterface<MarketPrice> {
 protected:
  MarketPriceJourney() : CatalogueJourney(GetParam().market) {}
};

TEST_P(MarketPriceJourney, PricesAreToldInTheMarketsWay) {
  openShop();
  EXPECT_EQ(player.reads("goods.chips_1.buy"), GetParam().price);
  EXPECT_EQ(player.reads("goods.chips_1.rate"), GetParam().rate);
}

// The baht rate is told for one baht, the rupiah rate for a thousand.
INSTANTIATE_TEST_SUITE_P(, MarketPriceJourney,
                         testing::Values(MarketPrice{"th", "29THB", "THB1=3,449 ชิป"},
                                         MarketPrice{"id", "IDR 15K", "IDR 1K=6,667 chip"}),
                         [](const auto& info) { return info.param.market; });

}  // namespace
}  // namespace shop
