/*
 * Keeps orders and payments in the JSON that all accounts share, and delivers what has been paid
 * for. An order is stored as a buyer's uid and a product's id, and is later turned back into
 * references to both. Booking a payment notes its id, hands over the goods, adds to the buyer's
 * history and then tells the buyer. The noted id is what keeps one payment from being delivered
 * twice.
 */
#include "sandbox/web/shop/Ledger.h"

#include <algorithm>

#include "base/Text.h"
#include "sandbox/Sandbox.h"
#include "sandbox/web/DateText.h"
#include "sandbox/web/Log.h"
#include "sandbox/web/LuckyNumbers.h"
#include "sandbox/web/shop/Vip.h"

namespace sandbox::shop {
namespace {

using base::Json;

// One limit for purchases of all types together, since the history is a single list.
constexpr std::size_t kPurchasesKept = 50;

void handOver(Sandbox& sandbox, const Order& order) {
  const auto& [buyer, product] = order;
  // The VIP extra is reckoned on the amount without its bonus: chips_5 brings 550,000, and a
  // payPercent of 10 would add 50,000. The level is read before countPayment() runs below, so a
  // payment cannot raise its own extra.
  if (product.type == kChips) buyer.money += product.total() + product.amount * vipLevelOf(buyer).payPercent / 100;
  if (product.type == kGold) buyer.gold += product.total();
  if (product.type == kProps) {
    const std::string prop = base::toText(product.prop);
    buyer.extra.merge({{"props", Json{{prop, buyer.extra["props"][prop].asInt64() + product.total()}}}});
  }
  buyer.point += product.points;
  if (product.origin == kFirstPurchase) buyer.extra.set("firstPaid", true);
  if (product.luckyNumbers > 0) grantLuckyNumbers(sandbox, buyer, product.luckyNumbers);
  countPayment(sandbox, buyer, product.dollars);
}

// Name and price are stored as finished text, so later changes to the product table leave old
// entries as they were.
void record(const Order& order, std::int64_t time) {
  const auto& [buyer, product] = order;
  const Json purchase{{"type", static_cast<int>(product.type)},
                      {"name", nameOf(buyer.market(), product)},
                      {"price", priceText(buyer.market(), product.dollars)},
                      {"date", dateOf(time)}};
  buyer.extra.set("purchases", withNewest(buyer.extra["purchases"], purchase, kPurchasesKept));
}

}  // namespace

std::string placeOrder(Sandbox& sandbox, const Order& order) {
  Json& shared = sandbox.accounts.shared;
  // The number counts the orders of all buyers: with 41 stored, uid 7 gets "7-42". Orders must not
  // be removed, or a later one could take an id already in use.
  const std::string id = base::fill("%s-%s", order.buyer.uid, shared["orders"].size() + 1);
  shared.merge({{"orders", Json{{id, Json{{"uid", order.buyer.uid}, {"product", order.product.id}}}}}});
  return id;
}

std::optional<Order> findOrder(Sandbox& sandbox, const std::string& orderId) {
  const Json& stored = sandbox.accounts.shared["orders"][orderId];
  Account* buyer = sandbox.accounts.find(stored["uid"].asInt());
  const Product* product = findProduct(stored["product"].asString());
  // An order whose account or product can no longer be found counts as unknown.
  if (!buyer || !product) return std::nullopt;
  return Order{*buyer, *product};
}

bool isBooked(const Sandbox& sandbox, const std::string& paymentId) {
  return sandbox.accounts.shared["payments"].has(paymentId);
}

bool book(Sandbox& sandbox, const std::string& paymentId, const Order& order) {
  if (isBooked(sandbox, paymentId)) return false;
  const auto& [buyer, product] = order;
  // Noted before the delivery, so that another call with this id stops at the check above.
  sandbox.accounts.shared.merge({{"payments", Json{{paymentId, buyer.uid}}}});
  handOver(sandbox, order);
  record(order, sandbox.unixTime());
  // Must follow handOver(), which changes the balances.
  sandbox.game.sendBalances(buyer);
  sandbox.game.notify(
      buyer.uid, protocol::PhpType::purchaseDelivered,
      {{"price", priceOf(buyer.market(), product.dollars)}, {"origin", static_cast<int>(product.origin)}});
  return true;
}

// Counts over the payments of all accounts, as the buyer's own history is cut to kPurchasesKept.
int paymentsOf(const Sandbox& sandbox, const Account& account) {
  const Json::Object& payments = sandbox.accounts.shared["payments"].members();
  return static_cast<int>(
      std::ranges::count_if(payments, [&](const auto& payment) { return payment.second.asInt() == account.uid; }));
}

Json purchasesOf(const Account& account, int type) {
  // Filters a copy, so the account keeps its whole history.
  Json::Array purchases = account.extra["purchases"].items();
  std::erase_if(purchases, [type](const Json& purchase) { return purchase["type"].asInt() != type; });
  return purchases;
}

bool hasBoughtFirstPurchase(const Account& account) { return account.extra["firstPaid"].asBool(); }

}  // namespace sandbox::shop
