#pragma once

#include "base/Random.h"
#include "sandbox/Accounts.h"
#include "sandbox/Options.h"
#include "sandbox/Timers.h"
#include "sandbox/game/GameServer.h"
#include "sandbox/game/Tables.h"
#include "sandbox/web/WebHost.h"

namespace sandbox {

// The stand-in for all of the client's servers: pure logic over the time and the seed that it is handed. Its driver
// passes requests to `web`, connections to `game`, and calls advance(). See docs/sandbox.md.
class Sandbox : public base::Lifetime {
 public:
  explicit Sandbox(Options startOptions);

  // `now` counts from the sandbox's start.
  void advance(base::Seconds now);
  std::int64_t unixTime() const { return options.startTime + static_cast<std::int64_t>(timers.now().count()); }

  // An entry of the account's extras that starts afresh every day (UTC). Store it back under the same key.
  base::Json daily(const Account& account, std::string_view key) const;
  // What uploads carry before anyone has signed in.
  std::string uploadToken() const;
  std::string imgUrl() const { return options.webUrl + "/img/"; }
  // The `icon` that clients expect: a path for a guest, a full address for anyone else.
  std::string iconOf(const Account& account) const;
  // Everything that a web reply may tell about a player.
  base::Json profileOf(const Account& account) const;

  Options options;
  base::Random random;
  Timers timers;
  Accounts accounts;
  WebHost web{*this};
  GameServer game{*this};
  Tables tables{*this};
};

}  // namespace sandbox
