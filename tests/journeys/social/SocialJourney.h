#pragma once

#include "app/Services.h"
#include "support/app/Journey.h"

namespace social_test {

using base::Json;
using sandbox::Reply;
using testing::ElementsAre;
using testing::IsEmpty;

// A player in the hall who deals with friends, messages, ranks and settings.
class SocialJourney : public support::Journey {
 protected:
  void tapAndSettle(std::string_view name) {
    player.tap(name);
    player.wait(0.8s);
  }

  void expectTip(std::string_view section, std::string_view key) { player.waitForTip(poker::text(section, key), 3s); }

  std::size_t callsOf(std::string_view command) { return server.web.calls(command).size(); }

  // A second player, known to the servers, whom the journey can act for through the web API.
  sandbox::Account& someoneElse(std::string_view name = "Budi") {
    sandbox::Account& other = server.accounts.add(std::string(name) + " phone");
    other.name = name;
    return other;
  }
};

}  // namespace social_test
