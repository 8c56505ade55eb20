// The gift catalogue, which also gives the pictures of the gifts on the seats, and buying and wearing gifts.
#include <algorithm>
#include <chrono>

#include "base/Digest.h"
#include "base/Text.h"
#include "sandbox/Sandbox.h"

namespace sandbox {
namespace {

using base::Json;

// A gift that players wear at the tables. Its id is its place in the list, from 1.
struct Gift {
  std::string_view method;  // what it is paid with
  std::int64_t price;
  int days;
};

constexpr Gift kGifts[] = {{"money", 500, 1},    {"money", 800, 1},   {"money", 1'000, 1},  {"money", 2'000, 3},
                           {"money", 3'000, 3},  {"money", 5'000, 3}, {"money", 10'000, 7}, {"money", 20'000, 7},
                           {"money", 50'000, 7}, {"point", 100, 7},   {"point", 300, 15},   {"point", 600, 30}};

Json catalogue() {
  Json gifts;
  int id = 0;
  for (const Gift& gift : kGifts) {
    ++id;
    gifts.set(base::toText(id), {{"giftid", id},
                                 {"img", base::fill("gift/%s.png", id)},
                                 {"buyShow", 1},
                                 {"sort", std::ssize(kGifts) - id},
                                 {"method", gift.method},
                                 {"num", gift.price},
                                 {"expire", gift.days}});
  }
  return gifts;
}

enum Refusal { kNoSuchGift = 1, kBalanceTooLow = 2, kNoSuchReceiver = 3, kNotOwned = 1 };
constexpr std::size_t kMostReceivers = 9;
constexpr const char* kOwned = "gifts";  // an account's extra: by gift id, the day on which it runs out

std::int64_t today(const Sandbox& sandbox) {
  return std::chrono::floor<std::chrono::days>(std::chrono::seconds(sandbox.unixTime())).count();
}

std::int64_t daysLeft(const Sandbox& sandbox, const Account& account, int giftId) {
  return account.extra[kOwned][base::toText(giftId)].asInt64() - today(sandbox);
}

void grant(const Sandbox& sandbox, Account& account, int giftId, int days) {
  const std::int64_t from = std::max(today(sandbox), today(sandbox) + daysLeft(sandbox, account, giftId));
  Json owned = account.extra[kOwned];
  account.extra.set(kOwned, owned.set(base::toText(giftId), from + days));
  account.gift = giftId;  // a gift is worn by its receiver at once
}

Reply myGifts(const Call& call) {
  Json list = Json::array();
  for (const auto& [id, until] : call.account.extra[kOwned].members()) {
    const std::int64_t left = until.asInt64() - today(call.sandbox);
    if (left > 0) list.push({{"giftid", Json(id).asInt()}, {"expire", left}});
  }
  return list;
}

// One gift for each receiver, paid by the buyer.
Reply buy(const Call& call) {
  const int giftId = call.param["giftid"].asInt();
  if (giftId < 1 || giftId > std::ssize(kGifts)) return Reply::refusal(kNoSuchGift);
  const Gift& gift = kGifts[giftId - 1];
  std::vector<Account*> receivers;
  for (const Json& fid : call.param["fids"].items()) {
    Account* receiver = call.sandbox.accounts.find(fid.asInt());
    if (!receiver) return Reply::refusal(kNoSuchReceiver);
    receivers.push_back(receiver);
  }
  if (receivers.empty() || receivers.size() > kMostReceivers) return Reply::refusal(kNoSuchReceiver);

  std::int64_t& balance = gift.method == "point" ? call.account.point : call.account.money;
  const std::int64_t price = gift.price * std::ssize(receivers);
  if (balance < price) return Reply::refusal(kBalanceTooLow);
  balance -= price;
  for (Account* receiver : receivers) grant(call.sandbox, *receiver, giftId, gift.days);
  call.sandbox.game.sendBalances(call.account);
  return Json{{"money", call.account.money}, {"point", call.account.point}};
}

Reply wear(const Call& call) {
  const int giftId = call.param["giftid"].asInt();
  if (daysLeft(call.sandbox, call.account, giftId) <= 0) return Reply::refusal(kNotOwned);
  call.account.gift = giftId;
  return {};
}

}  // namespace

void addGifts(Sandbox& sandbox) {
  sandbox.web.on("Gift-config", [](const Call&) { return catalogue(); });
  sandbox.web.on("Gift-getMyGift", myGifts);
  sandbox.web.on("Gift-buy", buy);
  sandbox.web.on("Gift-wear", wear);
  sandbox.web.extend("Config-load", [](const Call&, Json& info) {
    info.merge({{"version", Json{{"gift", base::md5Hex(catalogue().encode())}}}});
  });
}

}  // namespace sandbox
