#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "base/Random.h"
#include "support/hostile/AddressWatch.h"
#include "support/soak/WatchedPhone.h"

namespace hostile {

// Whether a login's reply, told in place of the honest one, signs the player in with a web address or a token other
// than the honest ones, so that no web call reaches the servers, or nothing if it signs nobody in and so leaves the
// client as it was.
std::optional<bool> leavesNoWebApi(const std::string& honest, const std::string& told);

// Whether a lie told in place of the honest reply to a request misleads the client about its balances: it does when the
// reply names one anywhere, and when the request changed them on the servers, which the client may then learn of only
// from that reply.
bool misleadsAboutBalances(const base::Json& honest, bool changedBalances);

// While it lies, the sandbox's web host does what it is asked but gives some of its replies the wrong shape, other
// a reward for the second time, or an answer that is no reply at all.
class LyingWebHost {
 public:
  LyingWebHost(soak::WatchedPhone& phone, AddressWatch& addresses, std::uint64_t seed);
  ~LyingWebHost();

  void startLying();
  void stopLying() { share_ = 0; }

 private:
  using Balances = std::array<std::int64_t, 3>;

  std::optional<Balances> balancesOnTheServers() const;
  void pass(const std::string& name, std::string& body);
  void tell(const std::string& name, std::string& body, bool changedBalances);
  void garbleAnswer(const platform::HttpRequest& request, std::optional<support::FakeHttp::Answer>& answer);
  base::Json withAddresses(const base::Json& value, bool inList);
  bool replay(const std::string& name, std::string& body);

  soak::WatchedPhone& phone_;
  AddressWatch& addresses_;
  base::Random random_;
  double share_ = 0;
  std::map<std::string, int> lies_;          // by command or path
  std::map<std::string, std::string> paid_;  // the last reward of each command
  std::optional<Balances> before_;           // the player's, before the request that is being handled
};

}  // namespace hostile
