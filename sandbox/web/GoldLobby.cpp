// What the gold lobby shows of other players.
#include <algorithm>

#include "base/Text.h"
#include "sandbox/Sandbox.h"
#include "sandbox/game/Levels.h"

namespace sandbox {
namespace {

using base::Json;

constexpr std::size_t kRanked = 20;

Reply goldRank(const Call& call) {
  std::vector<Account*> ranked = call.sandbox.accounts.bots(call.account.market());
  std::ranges::copy(call.sandbox.accounts.players(), std::back_inserter(ranked));
  std::ranges::stable_sort(ranked, std::greater{}, &Account::gold);
  ranked.resize(std::min(ranked.size(), kRanked));

  Json rows = Json::array();
  for (const Account* account : ranked) {
    rows.push({{"uid", account->uid},
               {"name", account->name},
               {"icon", call.sandbox.iconOf(*account)},
               {"lid", account->lid},
               {"gender", account->gender},
               {"gold", account->gold}});
  }
  return Json{{"rankList", rows}};
}

// By level. The request's `gid` is a game's id.
Reply online(const Call& call) {
  Json counts = Json::object();
  for (const Level& level : levelsOf(call.param["gid"].asInt())) counts.set(base::toText(level.level), level.people);
  return counts;
}

}  // namespace

void addGoldLobby(Sandbox& sandbox) {
  sandbox.web.on("User-goldRank", goldRank);
  sandbox.web.on("Room-getOnline", online);
}

}  // namespace sandbox
