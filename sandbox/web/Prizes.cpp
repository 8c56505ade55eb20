#include "sandbox/web/Prizes.h"

#include <algorithm>

#include "sandbox/Account.h"

namespace sandbox::prizes {
namespace {

using base::Json;

constexpr const char* kPrizes = "prizes";  // an account's extra: {key: {goods, delivered}}
// The exchange names goods alone, and the client has one form open at a time: the prize of the last claim of each
// goods, {goods: key}, is the one that its form belongs to.
constexpr const char* kLastClaimed = "prizeClaims";
enum Refusal { kNothingOwed = 1, kNumberMissing = 3 };

}  // namespace

State stateOf(const Account& account, const std::string& key) {
  const Json& prize = account.extra[kPrizes][key];
  if (prize.isNull()) return State::none;
  return prize["delivered"].asBool() ? State::delivered : State::owed;
}

std::vector<std::string> owedKeys(const Account& account, std::string_view prefix) {
  std::vector<std::string> keys;
  for (const auto& [key, prize] : account.extra[kPrizes].members()) {
    if (key.starts_with(prefix) && !prize["delivered"].asBool()) keys.push_back(key);
  }
  return keys;
}

void owe(Account& account, const std::string& key, int goods) {
  const State state = stateOf(account, key);
  if (state == State::delivered) return;
  if (state == State::none) account.extra.merge({{kPrizes, Json{{key, Json{{"goods", goods}, {"delivered", false}}}}}});
  account.extra.merge({{kLastClaimed, Json{{std::to_string(goods), key}}}});
}

Reply deliver(const Call& call) {
  const Json::Object& all = call.account.extra[kPrizes].members();
  const int goods = call.param["id"].asInt();
  const auto isOwed = [&](const Json& prize) {
    return prize["goods"].asInt() == goods && !prize["delivered"].asBool();
  };
  std::string key = call.account.extra[kLastClaimed][std::to_string(goods)].asString();
  if (key.empty() || !isOwed(call.account.extra[kPrizes][key])) {
    const auto owed = std::ranges::find_if(all, [&](const auto& prize) { return isOwed(prize.second); });
    if (owed == all.end()) return Reply::refusal(kNothingOwed);
    key = owed->first;
  }
  if (call.param["field"]["msisdn"].asString().empty()) return Reply::refusal(kNumberMissing);
  call.account.extra.merge({{kPrizes, Json{{key, Json{{"delivered", true}}}}}});
  return Json::object();
}

}  // namespace sandbox::prizes
