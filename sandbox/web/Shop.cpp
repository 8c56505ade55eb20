// The shop: pay modes, catalogues, orders and the checks of the simulated stores' receipts.
#include <algorithm>

#include "base/Digest.h"
#include "base/Url.h"
#include "sandbox/Sandbox.h"
#include "sandbox/web/shop/Ledger.h"
#include "sandbox/web/shop/PaymentPage.h"
#include "sandbox/web/shop/Vip.h"

namespace sandbox {
namespace {

using namespace shop;
using base::Json;

// The same number means different things to different commands: 1 is "not on sale" for an order
// and "bad receipt" for a check-out.
constexpr int kNotOnSale = 1, kOverLimit = 4;
constexpr int kBadReceipt = 1, kBookedBefore = 2;
constexpr int kCard = 2, kWallet = 3, kPhoneCredit = 4, kBanks[] = {13, 14, 15, 16};
constexpr int kPhoneCreditLimit = 10;  // dollars
constexpr std::size_t kAgents = 5;
constexpr int kAgentOffline = 1;  // `online`

// Both the list that payModes shows and the test in createOrder draw on this, so a mode added here
// can be ordered at once. The English market stops at three modes; the others get phone credit and
// the four banks too, eight in all.
std::vector<int> modesFor(const Account& account) {
  std::vector<int> modes{storeModeOf(account), kCard, kWallet};
  if (account.market() == Market::en) return modes;
  modes.push_back(kPhoneCredit);
  modes.insert(modes.end(), std::begin(kBanks), std::end(kBanks));
  return modes;
}

// The limit itself still passes: 10 dollars can be paid by phone credit, 11 cannot. payModes hides
// what this rejects and createOrder refuses it, so the two stay in step.
bool isTooDearFor(int mode, const Product& product) {
  return mode == kPhoneCredit && product.dollars > kPhoneCreditLimit;
}

// Products of another origin, such as the first purchase, are left out here although createOrder
// can still find them by id.
Json catalogue(const Account& account, int mode, int type) {
  Json rows = Json::array();
  for (const Product& product : products()) {
    if (product.origin == kShop && product.type == type) rows.push(rowOf(account, product, mode));
  }
  return rows;
}

// A catalogue's version follows its content.
Reply payModes(const Call& call) {
  const int type = call.param["type"].asInt();
  Json rows = Json::array();
  for (const int mode : modesFor(call.account)) {
    Json hidden = Json::array();
    for (const Product& product : products()) {
      if (product.type == type && isTooDearFor(mode, product)) hidden.push(product.id);
    }
    // `time` is a hash of the encoded rows, so a change to a price, a bonus or the order of the
    // rows that shows in them gives the client a new version without a number to maintain by hand.
    rows.push({{"mode", mode},
               {"type", type},
               {"time", base::md5Hex(catalogue(call.account, mode, type).encode())},
               {"hidden", hidden},
               {"hot", int{mode == kWallet}}});
  }
  return rows;
}

Reply createOrder(const Call& call) {
  const int mode = call.param["mode"].asInt();
  const Product* product = findProduct(call.param["id"].asString());
  // The null test has to come first, as the next checks dereference the product. An unknown
  // product and a mode that this account is not offered get the same refusal.
  if (!product || std::ranges::count(modesFor(call.account), mode) == 0) return Reply::refusal(kNotOnSale);
  if (isTooDearFor(mode, *product) || (product->origin == kFirstPurchase && hasBoughtFirstPurchase(call.account))) {
    return Reply::refusal(kOverLimit);
  }
  const std::string id = placeOrder(call.sandbox, {call.account, *product});
  const std::string page = call.sandbox.options.webUrl + kPaymentPath + "?order=" + id;
  // For the account's own store mode the url is the four-letter text "null", not a JSON null;
  // another mode gets the payment page with the order's id in its query.
  return Json{{"t_id", id}, {"url", mode == storeModeOf(call.account) ? "null" : page}};
}

// Both kinds of receipt end here. The receipt must name the product of the order, so that one
// bought for a cheap product does not settle a dearer order, and `book` returning false is
// reported as a transaction booked before.
Reply bookTransaction(Sandbox& sandbox, const Json& purchase, const Order& order) {
  const std::string transaction = purchase["transactionId"].asString();
  if (transaction.empty() || purchase["productId"].asString() != order.product.id) return Reply::refusal(kBadReceipt);
  return book(sandbox, transaction, order) ? Reply() : Reply::refusal(kBookedBefore);
}

// The goods go to whoever placed the order, whoever is signed in by now.
Reply checkOut(const Call& call) {
  const std::string receipt = base::fromBase64(call.param["purchase"].asString()).value_or("");
  // The signature is the Base64 of the digest's hex text, not of its raw bytes: 32 characters
  // become 44. It arrives URL-encoded, hence the decoding before the comparison.
  const bool genuine = base::decodeURI(call.param["signature"].asString()) == base::toBase64(base::md5Hex(receipt));
  const Json purchase = Json::decode(receipt);
  const auto order = findOrder(call.sandbox, purchase["orderId"].asString());
  return genuine && order ? bookTransaction(call.sandbox, purchase, *order) : Reply::refusal(kBadReceipt);
}

// An iOS receipt names no order.
Reply checkIosReceipt(const Call& call) {
  const Json purchase = Json::decode(base::fromBase64(call.param["receipt"].asString()).value_or(""));
  const Product* product = findProduct(call.param["id"].asString());
  // The order is made up on the spot from the caller and the `id` parameter; bookTransaction then
  // compares the receipt's product with it.
  return product ? bookTransaction(call.sandbox, purchase, {call.account, *product}) : Reply::refusal(kBadReceipt);
}

Json agentOf(const Account& account, const Json& card) {
  return {
      {"uid", account.uid}, {"name", account.name}, {"icon", account.icon}, {"wa", card["wa"]}, {"bbm", card["bbm"]}};
}

// Players who keep a card at the agent desk, then a few bots.
Reply agents(const Call& call) {
  const Market market = call.account.market();
  Json list = Json::array();
  for (const Account* player : call.sandbox.accounts.players()) {
    const Json& card = player->extra["agent"];
    // A card without a "wa" contact is not listed, and `online` holds 1 for an agent who is
    // offline.
    const bool listed = !card["wa"].asString().empty() && card["online"].asInt() != kAgentOffline;
    if (listed && player->market() == market) list.push(agentOf(*player, card));
  }
  // The limit holds back bots, not players: two listed players leave room for three bots, while
  // seven players are all shown and no bot is added.
  for (const Account* bot : call.sandbox.accounts.bots(market)) {
    if (list.size() >= kAgents) break;
    const std::string uid = std::to_string(bot->uid);
    list.push(agentOf(*bot, {{"wa", "agent." + uid}, {"bbm", "PIN" + uid}}));
  }
  return list;
}

void announceBestBonus(const Call&, Json& info) {
  int best = 0;
  for (const Product& product : products()) {
    if (product.origin == kShop) best = std::max(best, product.bonusPercent);
  }
  info.set("shop", {{"discount", best}});
}

}  // namespace

// Run this once for a sandbox, because a second handler for the same command or page throws. The
// page's lambda keeps a reference to the sandbox, which must therefore outlive the host's
// handlers.
void addShop(Sandbox& sandbox) {
  WebHost& web = sandbox.web;
  web.on("Pay-getMode", payModes);
  web.on("Pay-getAllPayList", [](const Call& call) {
    return catalogue(call.account, call.param["mode"].asInt(), call.param["type"].asInt());
  });
  web.on("Pay-createOrder", createOrder);
  web.on("Pay-checkOut", checkOut);
  web.on("Pay-iap", checkIosReceipt);
  web.on("User-payLog", [](const Call& call) { return purchasesOf(call.account, call.param["type"].asInt()); });
  web.on("Config-vip", [](const Call& call) { return vipConfiguration(call.account); });
  web.on("Agency-user", agents);
  web.onPage(kPaymentPath, [&sandbox](const Request& request) { return paymentPage(sandbox, request); });
  web.extend("Config-load", announceBestBonus);
}

}  // namespace sandbox
