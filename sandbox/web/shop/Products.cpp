/*
 * Lists what money buys and words it for each market. The products carry prices in dollars only,
 * and a storefront for each market adds the currency, the rate and the texts. Names, price tags
 * and catalogue rows are worked out from those two constant tables on each call, so a new price or
 * product is an edit of the table alone.
 */
#include "sandbox/web/shop/Products.h"

#include <algorithm>

#include "base/Text.h"
#include "sandbox/web/Amounts.h"

namespace sandbox::shop {
namespace {

using base::Json;

// Rows without field names give id, type, dollars, amount and bonus percent: chips_5 brings
// 500,000 and 10% more, 550,000 in all. Gold counts in hundredths, so 10,000 is 100 gold, and its
// larger packs have their extra inside the amount. Saved orders refer to these ids, so renaming
// one leaves its orders without a product.
constexpr Product kProducts[] = {
    {"chips_1", kChips, 1, 100'000},
    {"chips_2", kChips, 2, 200'000, 5},
    {"chips_5", kChips, 5, 500'000, 10},
    {"chips_10", kChips, 10, 1'000'000, 15},
    {"chips_20", kChips, 20, 2'000'000, 15},
    {"chips_50", kChips, 50, 5'000'000, 20},
    {"chips_100", kChips, 100, 10'000'000, 20},
    {"gold_1", kGold, 1, 10'000},
    {"gold_2", kGold, 2, 20'500},
    {"gold_5", kGold, 5, 52'500},
    {"gold_10", kGold, 10, 110'000},
    {"gold_20", kGold, 20, 225'000},
    {"gold_50", kGold, 50, 600'000},
    {.id = "speaker_1", .type = kProps, .dollars = 1, .amount = 5, .prop = 1000},
    {.id = "speaker_5", .type = kProps, .dollars = 5, .amount = 30, .prop = 1000},
    {.id = "card_blue", .type = kProps, .dollars = 2, .amount = 1, .prop = 2000},
    {.id = "card_red", .type = kProps, .dollars = 5, .amount = 1, .prop = 2001},
    {.id = "card_yellow", .type = kProps, .dollars = 10, .amount = 1, .prop = 2002},
    {.id = "first",
     .type = kChips,
     .dollars = 1,
     .amount = 200'000,
     .bonusPercent = 50,
     .origin = kFirstPurchase,
     .points = 50},
    {.id = "relief_chips", .type = kChips, .dollars = 1, .amount = 100'000, .bonusPercent = 50, .origin = kRelief},
    {.id = "relief_gold_5", .type = kGold, .dollars = 5, .amount = 60'000, .origin = kRelief},
    {.id = "relief_gold_1", .type = kGold, .dollars = 1, .amount = 11'000, .origin = kRelief},
    // Sold by the lucky-number draw, whose buttons show a price and a count of numbers alone: they bring no chips.
    {.id = "lucky_1", .type = kChips, .dollars = 1, .amount = 0, .origin = kLuckyNumbers, .luckyNumbers = 1},
    {.id = "lucky_5", .type = kChips, .dollars = 4, .amount = 0, .origin = kLuckyNumbers, .luckyNumbers = 5},
    {.id = "lucky_10", .type = kChips, .dollars = 7, .amount = 0, .origin = kLuckyNumbers, .luckyNumbers = 10},
};

// The texts with %s are filled by nameOf(), the cards and the two uses are taken as they are.
struct Storefront {
  const char* currency;
  int perDollar;
  const char *chips, *gold, *speaker, *speakerUse, *cards[3], *cardUse, *luckyNumbers;
};
// In the order of Market.
constexpr Storefront kStorefronts[] = {
    {"THB",
     30,
     "%s ชิป",
     "%s ทอง",
     "โทรโข่ง %s อัน",
     "ส่งข้อความถึงผู้เล่นทุกคนที่ออนไลน์",
     {"บัตรสีฟ้า", "บัตรสีแดง", "บัตรสีเหลือง"},
     "บัตรสะสมสำหรับผู้สนับสนุนเกม",
     "เลขนำโชค ×%s"},
    {"IDR",
     15'000,
     "%s chip",
     "%s emas",
     "%s pengeras suara",
     "Kirim pesan ke semua pemain yang online",
     {"Kartu biru", "Kartu merah", "Kartu kuning"},
     "Kartu koleksi untuk pendukung permainan",
     "Angka hoki ×%s"},
    {"USD",
     1,
     "%s chips",
     "%s gold",
     "%s loudspeakers",
     "Send a message to everyone who is online",
     {"Blue card", "Red card", "Yellow card"},
     "A collector's card for supporters of the game",
     "Lucky numbers ×%s"},
};

// Props from here on are cards, numbered in the order of Storefront::cards, and those below are
// loudspeakers. A card 2003 would need a fourth name in every storefront, as the index is not
// checked.
constexpr int kFirstCard = 2000;

const Storefront& storefrontOf(Market market) { return kStorefronts[static_cast<int>(market)]; }

}  // namespace

std::span<const Product> products() { return kProducts; }

// The pointer leads into the constant table and stays valid. Ids have to be unique, for the first
// match wins.
const Product* findProduct(std::string_view id) {
  const auto found = std::ranges::find(kProducts, id, &Product::id);
  return found == std::end(kProducts) ? nullptr : found;
}

// The round amount, without the price tag's reduction: 5 dollars are 150 baht or 75,000 rupiah.
std::int64_t localAmount(Market market, std::int64_t dollars) { return dollars * storefrontOf(market).perDollar; }

// Price tags end just below the round sum in two markets: 5 dollars show as 4.99 in English and
// 149 in Thai, but as the full 75,000 in Indonesian.
Json priceOf(Market market, int dollars) {
  if (market == Market::en) return (dollars * 100 - 1) / 100.0;
  return localAmount(market, dollars) - (market == Market::th ? 1 : 0);
}

std::string priceText(Market market, int dollars) {
  return priceOf(market, dollars).asString() + " " + storefrontOf(market).currency;
}

std::string nameOf(Market market, const Product& product) {
  const Storefront& storefront = storefrontOf(market);
  // Has to come before the test for chips: lucky-number packs are of type kChips with an amount of
  // 0 and would be named as no chips at all.
  if (product.luckyNumbers > 0) return base::fill(storefront.luckyNumbers, product.luckyNumbers);
  // The name counts the bonus in, so "first" is called by its 300,000 chips.
  if (product.type == kChips) return base::fill(storefront.chips, chipsText(product.total()));
  if (product.type == kGold) return base::fill(storefront.gold, goldText(market, product.total()));
  return product.prop >= kFirstCard ? storefront.cards[product.prop - kFirstCard]
                                    : base::fill(storefront.speaker, product.amount);
}

int storeModeOf(const Account& account) { return account.pid == kIosPid ? kIosMode : kStoreMode; }

Json rowOf(const Account& account, const Product& product, int mode) {
  const Market market = account.market();
  // The amount goes out without the bonus, which follows as a fraction in `discount`: "first" has
  // `money` 200,000 and `discount` 0.5, while its name tells the total.
  Json row{{"mode", mode},
           {"id", product.id},
           {"type", static_cast<int>(product.type)},
           {"name", nameOf(market, product)},
           {"price", priceOf(market, product.dollars)},
           {"currency", storefrontOf(market).currency},
           {product.type == kChips ? "money" : "count", product.amount}};
  if (product.bonusPercent > 0) row.set("discount", product.bonusPercent / 100.0);
  // A row without `origin` is an ordinary shop product.
  if (product.origin != kShop) row.set("origin", static_cast<int>(product.origin));
  if (product.type == kProps) {
    const char* use = product.prop >= kFirstCard ? storefrontOf(market).cardUse : storefrontOf(market).speakerUse;
    row.merge({{"prop", product.prop}, {"propnum", product.amount}, {"desc", use}});
  }
  return row;
}

}  // namespace sandbox::shop
