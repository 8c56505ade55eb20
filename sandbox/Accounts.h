#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "sandbox/Account.h"
#include "sandbox/Database.h"

namespace sandbox {

// The one store behind the web hosts and the game server. Players survive a restart; bots are made anew, the same
// ones each time.
class Accounts {
 public:
  explicit Accounts(const std::string& dataDir);

  Account* find(int uid);
  Account& at(int uid) { return all_.at(uid); }  // throws for a stranger
  Account* findByIdentity(std::string_view identity);
  Account* findByToken(std::string_view token);
  // Whoever signed up last. Throws when nobody has.
  Account& newest() { return at(nextUid() - 1); }

  std::vector<Account*> players();
  std::vector<Account*> bots(Market market);

  Account& add(std::string identity);
  Account& addBot(Market market);

  // The sandbox calls it after everything that it has handled.
  void save();

  base::Json shared;  // what features keep for everyone, each under a key of its own; saved too

 private:
  int nextUid() const;

  std::map<int, Account> all_;
  std::optional<Database> database_;
};

}  // namespace sandbox
