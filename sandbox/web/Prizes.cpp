#include "sandbox/web/Prizes.h"

#include <algorithm>

#include "sandbox/Account.h"

namespace sandbox::prizes {
namespace {

using base::Json;

constexpr const char* kPrizes = "prizes";  // an account's extra: {key: {goods, delivered}}
enum Refusal { kNothingOwed = 1, kNumberMissing = 3 };

}  // namespace

State stateOf(const Account& account, const std::string& key) {
  const Json& prize = account.extra[kPrizes][key];
  if (prize.isNull()) return State::none;
  return prize["delivered"].asBool() ? State::delivered : State::owed;
}

void owe(Account& account, const std::string& key, int goods) {
  if (stateOf(account, key) != State::none) return;
  account.extra.merge({{kPrizes, Json{{key, Json{{"goods", goods}, {"delivered", false}}}}}});
}

Reply deliver(const Call& call) {
  const Json::Object& all = call.account.extra[kPrizes].members();
  const int goods = call.param["id"].asInt();
  const auto owed = std::ranges::find_if(all, [&](const auto& prize) {
    return prize.second["goods"].asInt() == goods && !prize.second["delivered"].asBool();
  });
  if (owed == all.end()) return Reply::refusal(kNothingOwed);
  if (call.param["field"]["msisdn"].asString().empty()) return Reply::refusal(kNumberMissing);
  const std::string key = owed->first;
  call.account.extra.merge({{kPrizes, Json{{key, Json{{"delivered", true}}}}}});
  return Json::object();
}

}  // namespace sandbox::prizes
