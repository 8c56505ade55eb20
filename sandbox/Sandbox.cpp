/*
 * Ties the accounts, timers and servers together and shapes what the web replies tell about a
 * player. Construction fills the members and then lets the areas register with them; after that
 * advance() moves the time on.
 */
#include "sandbox/Sandbox.h"

#include <algorithm>

#include "base/Digest.h"
#include "sandbox/Areas.h"

namespace sandbox {

// `options` is declared first, so the seed and the folder are read from it, as startOptions has
// been moved from by then.
Sandbox::Sandbox(Options startOptions)
    : options(std::move(startOptions)), random(options.seed), accounts(options.dataDir) {
  addAreas(*this);
}

void Sandbox::advance(base::Seconds now) {
  if (timers.advance(now)) accounts.save();
}

base::Json Sandbox::daily(const Account& account, std::string_view key) const {
  // Whole days since 1970: 1,700,000,000 seconds is day 19675. An entry from another day is
  // replaced by one holding just today's number.
  const std::int64_t day = std::chrono::floor<std::chrono::days>(std::chrono::seconds(unixTime())).count();
  const base::Json& kept = account.extra[key];
  return kept["day"].toInt64() == day ? kept : base::Json{{"day", day}};
}

std::string Sandbox::uploadToken() const { return base::md5Hex("upload" + options.signingSuffix); }

std::string Sandbox::iconOf(const Account& account) const {
  return account.lid == kGuestLogin || account.icon.empty() ? account.icon : imgUrl() + account.icon;
}

base::Json Sandbox::profileOf(const Account& account) const {
  Account::Record total;
  for (const auto& [gameId, record] : account.poker) {
    // Wins and losses add up over the games, but maxwin is the largest single one.
    total = {total.win + record.win, total.lose + record.lose, std::max(total.maxwin, record.maxwin)};
  }
  base::Json profile = account.toStored();
  // The profile starts from all that is stored, so a new private member must be named here or it
  // goes out in replies.
  for (const char* hidden : {"identity", "tokenDigest", "extra"}) profile.erase(hidden);
  profile.merge({{"icon", iconOf(account)},
                 {"gameNum", account.poker.size()},
                 {"playNum", total.win + total.lose},
                 {"maxwin", total.maxwin},
                 {"maxmoney", std::max(account.maxmoney, account.money)}});
  return profile;
}

}  // namespace sandbox
