/*
 * Turns a catalogue reply into products and produces the texts that a product's row shows. Reading
 * comes first, then ranking, because a rank depends on the whole list. The texts are worked out on
 * request from the stored fields, and their form depends on the product's currency and the app's
 * language.
 */
#include "features/shop/mall/Goods.h"

#include <algorithm>

#include "app/MoneyUtil.h"
#include "app/Services.h"
#include "app/Settings.h"
#include "app/Util.h"
#include "features/shop/Amounts.h"

namespace shop {
namespace {

using app::ProductType;
using base::Json;

constexpr std::string_view kDollars = "USD";
// Indonesian prices are told in thousands.
constexpr double kThousand = 1000;

Goods goodsFrom(const Json& row) {
  return {.order = app::OrderItem::from(row),
          .type = static_cast<ProductType>(row["type"].asInt()),
          .money = row["money"].asInt64(),
          .count = row["count"].asInt64(),
          .discount = row["discount"].asDouble(),
          .price = row["price"].asDouble(),
          .prop = row["prop"].asInt(),
          .propnum = row["propnum"].asInt(),
          .name = row["name"].asString(),
          .desc = row["desc"].asString(),
          .currency = row["currency"].asString()};
}

// Chips are measured by `money`, everything else by `count`.
std::int64_t sizeOf(const Goods& goods) { return goods.type == ProductType::chips ? goods.money : goods.count; }

}  // namespace

std::vector<Goods> Goods::listFrom(const Json& rows, const HiddenProducts& hidden) {
  std::vector<Goods> list;
  for (const Json& row : rows.items()) {
    // Hidden rows and rows that are not objects do not use up the limit.
    if (list.size() == kMostRows) break;
    if (row.isObject() && !hidden.contains(row["id"])) list.push_back(goodsFrom(row));
  }
  // Each product counts itself, so ranks start at 1. Sizes 100, 200, 200 and 500 get ranks 1, 3, 3
  // and 4.
  for (Goods& goods : list) {
    goods.rank = static_cast<int>(
        std::ranges::count_if(list, [&goods](const Goods& other) { return sizeOf(other) <= sizeOf(goods); }));
  }
  return list;
}

// A discount is a bonus on `money`, whatever the type: 1000 with 0.1 gives 1100. Undiscounted
// props have no amount and yield 0.
std::int64_t Goods::amount() const {
  if (isDiscounted()) return withBonus(money, discount);
  return type == ProductType::chips || type == ProductType::gold ? sizeOf(*this) : 0;
}

std::string Goods::amountText(std::int64_t value) const {
  using namespace app::MoneyUtil;
  return splitMoneyForThree(type == ProductType::gold ? formatGold(value, GoldForm::always) : Shown(value));
}

std::string Goods::rateText(std::int64_t value) const {
  // Keeps a free or unpriced product from dividing by zero.
  if (price <= 0) return {};
  const double rate = static_cast<double>(value) / price;
  const std::string sign = app::Util::getCurrency(currency), unit = poker::text("MALL", "MALL_GAMECOIN_COINLABEL");
  const auto grouped = [](double chips) { return app::MoneyUtil::splitMoneyForThree(roundedUp(chips)); };
  // The currency is tested before the language, so a dollar price reads the same in every
  // language.
  if (currency == kDollars) return base::fill("$1=%s%s", grouped(rate), unit);
  // The rate is for a thousand units of money: 1000000 chips at 15000 give 66666.67, shown as
  // 66667 before grouping.
  if (qv().settings.LANG == app::LANG_ID)
    return base::fill("%s 1K=%s %s", sign, grouped(rate * kThousand), chipsUnit());
  if (qv().settings.LANG == app::LANG_TH) return base::fill("%s1=%s%s", sign, grouped(rate), unit);
  return {};
}

std::string Goods::priceText() const {
  const std::string sign = app::Util::getCurrency(currency);
  if (currency == kDollars) return base::fill("$%s", price);
  // Rounded up to whole thousands, so 14500 reads as 15K.
  if (qv().settings.LANG == app::LANG_ID) return base::fill("%s %sK", sign, roundedUp(price / kThousand));
  if (qv().settings.LANG == app::LANG_TH) return base::fill("%s%s", price, sign);
  return {};
}

}  // namespace shop
