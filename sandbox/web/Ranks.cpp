// The chip rank and the win rank: the fifty best of the player's market, players and bots alike.
#include <algorithm>

#include "sandbox/Sandbox.h"
#include "sandbox/web/Pages.h"

namespace sandbox {
namespace {

using base::Json;

constexpr std::size_t kRanked = 50;
constexpr const char* kWon = "chipsWon";  // an account's extra: all that its chip rounds have won

using Measure = std::int64_t (*)(const Account&);

std::int64_t chipsHeld(const Account& account) { return account.money; }
// An account that has played before the counter began counts its biggest wins, which it has won at least.
std::int64_t chipsWon(const Account& account) {
  if (account.extra.has(kWon)) return account.extra[kWon].asInt64();
  std::int64_t biggest = 0;
  for (const auto& [gameId, record] : account.poker) {
    if (gameId < kGoldGames) biggest += record.maxwin;
  }
  return biggest;
}

std::vector<Account*> marketOf(Sandbox& sandbox, const Account& own) {
  std::vector<Account*> all = sandbox.accounts.bots(own.market());
  for (Account* player : sandbox.accounts.players()) {
    if (player->market() == own.market()) all.push_back(player);
  }
  return all;
}

Reply rank(const Call& call, Measure measure) {
  std::vector<Account*> all = marketOf(call.sandbox, call.account);
  // Nobody ranks with nothing.
  std::erase_if(all, [measure](const Account* account) { return measure(*account) <= 0; });
  std::ranges::stable_sort(all, [measure](const Account* a, const Account* b) { return measure(*a) > measure(*b); });
  if (all.size() > kRanked) all.resize(kRanked);

  Json::Array rows;
  int place = 0, ownPlace = 0;
  for (std::size_t index = 0; index < all.size(); ++index) {
    // Players with the same amount share a place.
    if (index == 0 || measure(*all[index]) != measure(*all[index - 1])) place = static_cast<int>(index) + 1;
    const Account& account = *all[index];
    if (&account == &call.account) ownPlace = place;
    rows.push_back({{"uid", account.uid},
                    {"rank", place},
                    {"name", account.name},
                    {"icon", call.sandbox.iconOf(account)},
                    {"lid", account.lid},
                    {"gender", account.gender},
                    {"vip", account.vip},
                    {"money", measure(account)}});
  }
  return pageOf(call.param, "rankList", rows)
      .set("myself", {{"rank", ownPlace}, {"name", call.account.name}, {"money", measure(call.account)}});
}

}  // namespace

void addRanks(Sandbox& sandbox) {
  sandbox.web.on("User-moneyRank", [](const Call& call) { return rank(call, chipsHeld); });
  sandbox.web.on("User-winMoneyRank", [](const Call& call) { return rank(call, chipsWon); });
  // Gold won at gold tables is no chips won.
  sandbox.tables.roundListeners.push_back([](Account& account, int gameId, std::int64_t won) {
    if (gameId >= kGoldGames) return;
    if (won > 0 || !account.extra.has(kWon))
      account.extra.set(kWon, chipsWon(account) + std::max<std::int64_t>(won, 0));
  });
}

}  // namespace sandbox
