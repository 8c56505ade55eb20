/*
 * Turns accounts into JSON records and back, and works out an account's market from its edition
 * id. One list of keys and members serves both directions: toStored() walks it to write,
 * fromStored() walks it to read through the restore() overload for each member's type. The game
 * records and the extras do not fit that list and are handled by hand on both sides.
 */
#include "sandbox/Account.h"

#include "base/Text.h"

namespace sandbox {
namespace {

using base::Json;

// Both parameters are templates, so the same list takes a const account for writing and a mutable
// one for reading. A plain member left out here is neither saved nor restored.
void eachPlainMember(auto& account, auto visit) {
  visit("uid", account.uid);
  visit("identity", account.identity);
  visit("tokenDigest", account.tokenDigest);
  visit("name", account.name);
  visit("icon", account.icon);
  visit("gender", account.gender);
  visit("lid", account.lid);
  visit("gid", account.gid);
  visit("pid", account.pid);
  visit("exp", account.exp);
  visit("vip", account.vip);
  visit("gift", account.gift);
  visit("money", account.money);
  visit("gold", account.gold);
  visit("point", account.point);
  visit("safebox", account.safebox);
  visit("maxmoney", account.maxmoney);
}

void restore(int& member, const Json& value) { member = value.asInt(); }
void restore(std::int64_t& member, const Json& value) { member = value.asInt64(); }
void restore(std::string& member, const Json& value) { member = value.asString(); }

}  // namespace

// The tens of an edition id name its market.
Market Account::market() const {
  // 710 / 10 is 71, and 71 % 10 is 1, so 710 is Market::id; 720 gives 2 and Market::en. Other
  // tens, as in 700 or a gid of 0, fall to Market::th.
  const int tens = gid / 10 % 10;
  return tens == 1 ? Market::id : tens == 2 ? Market::en : Market::th;
}

Json Account::toStored() const {
  Json records = Json::object();
  for (const auto& [gameId, record] : poker) {
    records.set(base::toText(gameId), {{"win", record.win}, {"lose", record.lose}, {"maxwin", record.maxwin}});
  }
  Json stored{{"poker", records}, {"extra", extra}};
  eachPlainMember(*this, [&](const char* key, const auto& member) { stored.set(key, member); });
  return stored;
}

Account Account::fromStored(const Json& stored) {
  Account account{.extra = stored["extra"]};
  eachPlainMember(account, [&](const char* key, auto& member) { restore(member, stored[key]); });
  for (const auto& [gameId, record] : stored["poker"].members()) {
    // JSON keys are texts, so the game id that toStored() wrote as text becomes a number again
    // here.
    account.poker[Json(gameId).asInt()] = {record["win"].asInt(), record["lose"].asInt(), record["maxwin"].asInt64()};
  }
  return account;
}

}  // namespace sandbox
