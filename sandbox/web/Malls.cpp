// The points mall and the gold mall: stock, exchanges, their logs and the points rank.
#include <algorithm>

#include "base/Digest.h"
#include "sandbox/Sandbox.h"
#include "sandbox/web/DateText.h"
#include "sandbox/web/Log.h"
#include "sandbox/web/Pages.h"
#include "sandbox/web/Prizes.h"
#include "sandbox/web/mall/Goods.h"

namespace sandbox {
namespace {

using base::Json;
using mall::Goods;

// The `method` parameter of a request selects both the shelf and the balance that pays, so the
// same handlers serve the two malls. An exchange runs through all its checks, then charges the
// player, hands the goods over and records them. The record feeds the sold counts, from which the
// stock is worked out, the public log in the shared data and the player's own log. The logs and
// the rank are filled up with the bots of the player's market.
enum Refusal { kNoSuchGoods = 1, kBalanceTooLow = 2, kDetailsMissing = 3, kDailyLimit = 4, kSoldOut = 7 };
enum Status { kProcessing = 0, kSent = 1 };

constexpr int kTimesADay = 3;
constexpr std::size_t kListLength = 50, kBotExchanges = 14;
constexpr std::int64_t kBetweenBotExchanges = 11'220;  // seconds

std::string methodOf(const Call& call) { return call.param["method"].asString(); }

// Returns a reference, so that an exchange can subtract from it. Each method other than "gold"
// means points, which is why the callers look at the shelf before they use the balance.
std::int64_t& balanceOf(const Call& call) { return methodOf(call) == "gold" ? call.account.gold : call.account.point; }

// The catalogue's stock is a fixed number and only the sales are stored: a stock of 10 with 3 sold
// leaves 7. Raising the number in the catalogue therefore adds to what is left.
int remaining(const Sandbox& sandbox, const Goods& goods) {
  return goods.stock - sandbox.accounts.shared["goodsSold"][std::to_string(goods.id)].asInt();
}

Reply stock(const Call& call) {
  Json counts = Json::object();
  for (const Goods& goods : mall::goodsOf(methodOf(call))) {
    counts.set(std::to_string(goods.id), remaining(call.sandbox, goods));
  }
  // An empty list means that the method has no shelf, and it is refused before a balance is read
  // for it.
  if (counts.empty()) return Reply::refusal(kNoSuchGoods);
  return Json{{"list", counts}, {"addressIcon", 1}, {methodOf(call), balanceOf(call)}};
}

bool hasDetails(const Goods& goods, const Json& field, Market market) {
  const auto filled = [&](const char* name) { return !field[name].asString().empty(); };
  // A phone card needs a number and an operator that the goods accept in this market. Delivered
  // goods need all four fields below, and other kinds need nothing.
  if (goods.cid == mall::kPhoneCard) return filled("msisdn") && goods.takes(field["telco"].asInt(), market);
  return goods.cid != mall::kDelivered ||
         (filled("name") && filled("msisdn") && filled("zipcode") && filled("address"));
}

Json publicEntry(const Sandbox& sandbox, const Account& player, const Goods& goods, std::int64_t time) {
  return {{"uid", player.uid},       {"uidIcon", sandbox.iconOf(player)},     {"lid", player.lid},
          {"gender", player.gender}, {"name", goods.nameIn(player.market())}, {"uidName", player.name},
          {"time", dateOf(time)}};
}

void record(const Call& call, const Goods& goods) {
  const std::string method = methodOf(call), id = std::to_string(goods.id);
  Json& shared = call.sandbox.accounts.shared;
  Json& extra = call.account.extra;
  const Json entry = publicEntry(call.sandbox, call.account, goods, call.sandbox.unixTime());
  const bool posted = goods.cid == mall::kPhoneCard || goods.cid == mall::kDelivered;
  // Goods that have to be sent start as processing in the player's log, and those handed over at
  // once are entered as sent. The public entry carries no status.
  const Json own{{"name", entry["name"]}, {"status", int{posted ? kProcessing : kSent}}, {"time", entry["time"]}};

  shared.merge({{"goodsSold", Json{{id, shared["goodsSold"][id].asInt() + 1}}},
                {"exchanges", Json{{method, withNewest(shared["exchanges"][method], entry, kListLength)}}}});
  extra.merge({{"exchanges", Json{{method, withNewest(extra["exchanges"][method], own, kListLength)}}}});
}

void handOver(const Call& call, const Goods& goods) {
  Account& account = call.account;
  account.money += goods.chips;
  if (goods.loudspeakers > 0) {
    account.extra.merge({{"props", Json{{"1000", account.extra["props"]["1000"].asInt() + goods.loudspeakers}}}});
  }
  // Kept so that the address request can return it later. Only delivered goods replace it, so a
  // phone card's fields do not overwrite an address.
  if (goods.cid == mall::kDelivered) account.extra.set("address", call.param["field"]);
}

Reply exchange(const Call& call) {
  // A prize won elsewhere, such as in the lucky-number draw, sends its form through this request
  // too. It has no shelf and no price here, so it leaves before the lookups.
  if (methodOf(call) == "activity") return prizes::deliver(call);
  const auto shelf = mall::goodsOf(methodOf(call));
  const auto goods = std::ranges::find(shelf, call.param["id"].asInt(), &Goods::id);
  if (goods == shelf.end() || goods->cid == mall::kDisplayOnly) return Reply::refusal(kNoSuchGoods);
  const std::string id = std::to_string(goods->id);
  Json today = call.sandbox.daily(call.account, "exchangedToday");
  // Chips are handed out without regard to stock and so cannot sell out; the limit for the day
  // still holds for them.
  if (goods->cid != mall::kChips && remaining(call.sandbox, *goods) <= 0) return Reply::refusal(kSoldOut);
  // The limit is for each goods id: the third exchange finds 2 and passes, the fourth finds 3 and
  // is refused.
  if (today[id].asInt() >= kTimesADay) return Reply::refusal(kDailyLimit);
  if (balanceOf(call) < goods->price) return Reply::refusal(kBalanceTooLow);
  if (!hasDetails(*goods, call.param["field"], call.account.market())) return Reply::refusal(kDetailsMissing);

  // Nothing has been changed up to here, so each refusal above leaves the balance, the day's count
  // and the stock as they were. A new check belongs above this line.
  balanceOf(call) -= goods->price;
  call.account.extra.set("exchangedToday", today.set(id, today[id].asInt() + 1));
  handOver(call, *goods);
  record(call, *goods);
  return Json{{methodOf(call), balanceOf(call)}, {"money", call.account.money}, {"addMoney", goods->chips}};
}

// The bots made theirs before the sandbox started.
Reply allExchanges(const Call& call) {
  const auto shelf = mall::goodsOf(methodOf(call));
  // Also keeps the remainder below from dividing by zero.
  if (shelf.empty()) return Reply::refusal(kNoSuchGoods);
  // The log is copied, so the bots' entries are made anew for each request and are not stored.
  Json::Array log = call.sandbox.accounts.shared["exchanges"][methodOf(call)].items();
  const auto bots = call.sandbox.accounts.bots(call.account.market());
  std::int64_t time = call.sandbox.options.startTime;
  for (std::size_t i = 0; i < std::min(bots.size(), kBotExchanges); ++i) {
    const Goods& goods = shelf[i % shelf.size()];
    // Each step goes back 3 hours and 7 minutes from the start, so the entries run from newest to
    // oldest and lie behind the real ones. The fourteenth is 157,080 seconds before the start. The
    // step is taken for display-only goods as well, which just leaves a wider gap.
    time -= kBetweenBotExchanges;
    if (goods.cid != mall::kDisplayOnly) log.push_back(publicEntry(call.sandbox, *bots[i], goods, time));
  }
  return pageOf(call.param, "list", log);
}

Json rankRow(const Sandbox& sandbox, const Account& player, std::size_t rank) {
  return {{"uid", player.uid},   {"icon", sandbox.iconOf(player)}, {"lid", player.lid}, {"gender", player.gender},
          {"name", player.name}, {"point", player.point},          {"rank", rank}};
}

Reply pointsRank(const Call& call) {
  auto ranked = call.sandbox.accounts.bots(call.account.market());
  for (Account* player : call.sandbox.accounts.players()) {
    if (player->market() == call.account.market()) ranked.push_back(player);
  }
  // The sort is stable and the bots were put in first, so a bot stands above a player with equal
  // points.
  std::ranges::stable_sort(ranked, std::greater{}, &Account::point);
  ranked.resize(std::min(ranked.size(), kListLength));

  Json::Array rows;
  // Stays 0 for a player outside the first 50, whose own row is sent all the same.
  std::size_t ownRank = 0;
  for (const Account* player : ranked) {
    rows.push_back(rankRow(call.sandbox, *player, rows.size() + 1));
    if (player == &call.account) ownRank = rows.size();
  }
  return pageOf(call.param, "rankList", rows).set("myself", rankRow(call.sandbox, call.account, ownRank));
}

void announceVersion(const Call& call, Json& info) {
  const Market market = call.account.market();
  // The text covers both malls in the player's market, so a change in either gives a new version,
  // while an unchanged catalogue keeps its own.
  const std::string both = mall::catalogue("point", market).encode() + mall::catalogue("gold", market).encode();
  info.merge({{"version", Json{{"pointshop", base::md5Hex(both)}}}});
}

}  // namespace

void addMalls(Sandbox& sandbox) {
  WebHost& web = sandbox.web;
  web.on("Pointshop-getList", [](const Call& call) { return mall::catalogue(methodOf(call), call.account.market()); });
  web.on("Pointshop-remainList", stock);
  web.on("Pointshop-exchange", exchange);
  web.on("Pointshop-exchangeLog", allExchanges);
  web.on("Pointshop-myExchangeLog", [](const Call& call) {
    return pageOf(call.param, "list", call.account.extra["exchanges"][methodOf(call)].items());
  });
  web.on("Pointshop-myAddress", [](const Call& call) { return Json(call.account.extra["address"]); });
  web.on("User-pointRank", pointsRank);
  web.extend("Config-load", announceVersion);
  web.extend("Config-switchs", [](const Call&, Json& info) { info.set("pointshop", 1); });
}

}  // namespace sandbox
