/*
 * Keeps all accounts in one map by uid, with bots and players told apart only by whether they have
 * an identity. The constructor makes the resident bots, then lays the stored players over the map.
 * Lookups hand out pointers into the map, which stay good because std::map does not move its
 * entries. save() collects the players and the shared data into rows and leaves it to the database
 * to find what changed.
 */
#include "sandbox/Accounts.h"

#include <algorithm>

#include "base/Digest.h"
#include "sandbox/Bots.h"

namespace sandbox {
namespace {

constexpr int kFirstUid = 100001;
// Players' uids start at kFirstUid, so row 0 is free for the shared data.
constexpr int kSharedRow = 0;
constexpr int kResidentBots = 30;  // in each market, so that rank lists and tables have people from the start

}  // namespace

Accounts::Accounts(const std::string& dataDir) {
  for (const Market market : {Market::th, Market::id, Market::en}) {
    for (int index = 0; index < kResidentBots; ++index) {
      Account bot = makeBot(market, index);
      all_.emplace(bot.uid, std::move(bot));
    }
  }
  // Without a folder no database is opened; the bots are already there, and save() then writes
  // nothing.
  if (dataDir.empty()) return;
  for (const auto& [id, json] : database_.emplace(dataDir).rows()) {
    if (id == kSharedRow) {
      shared = base::Json::decode(json);
    } else {
      all_[id] = Account::fromStored(base::Json::decode(json));
    }
  }
}

Account* Accounts::find(int uid) {
  const auto found = all_.find(uid);
  return found == all_.end() ? nullptr : &found->second;
}

Account* Accounts::findByIdentity(std::string_view identity) {
  const auto everyone = players();
  // Only players are searched, so an empty identity does not find a bot.
  const auto found = std::ranges::find(everyone, identity, &Account::identity);
  return found == everyone.end() ? nullptr : *found;
}

Account* Accounts::findByToken(std::string_view token) {
  const auto everyone = players();
  // Accounts hold only the token's digest, so the token is digested before comparing. An account
  // with an empty digest matches no token, since an MD5 text has 32 digits.
  const auto found = std::ranges::find(everyone, base::md5Hex(token), &Account::tokenDigest);
  return found == everyone.end() ? nullptr : *found;
}

std::vector<Account*> Accounts::players() {
  std::vector<Account*> found;
  for (auto& [uid, account] : all_) {
    if (!account.isBot()) found.push_back(&account);
  }
  return found;
}

std::vector<Account*> Accounts::bots(Market market) {
  std::vector<Account*> found;
  for (auto& [uid, account] : all_) {
    if (account.isBot() && account.market() == market) found.push_back(&account);
  }
  return found;
}

Account& Accounts::add(std::string identity) {
  const int uid = nextUid();
  // The identity must not be empty, or the account would count as a bot and be left out of save().
  return all_[uid] = {.uid = uid, .identity = std::move(identity)};
}

Account& Accounts::addBot(Market market) {
  // The number of bots is the next free index: with the 30 residents at 0 to 29, the first added
  // bot gets 30.
  const Account bot = makeBot(market, static_cast<int>(bots(market).size()));
  return all_[bot.uid] = bot;
}

void Accounts::save() {
  Database::Rows rows;
  for (Account* account : players()) {
    // The peak is only noticed here, so money that rises and falls between two saves leaves no
    // trace in it. This happens without a database too.
    account->maxmoney = std::max(account->maxmoney, account->money);
    if (database_) rows[account->uid] = account->toStored().encode();
  }
  if (!database_) return;
  rows[kSharedRow] = shared.encode();
  database_->write(rows);
}

int Accounts::nextUid() const {
  // Uids run without gaps: with three players the next is 100004. newest() relies on this, so
  // removing a player would break both.
  return kFirstUid + std::ranges::count_if(all_, [](const auto& entry) { return !entry.second.isBot(); });
}

}  // namespace sandbox
