#pragma once

#include <gmock/gmock.h>

#include "app/Routes.h"
#include "app/Services.h"
#include "app/player/PlayerManager.h"
#include "support/app/Journey.h"

namespace malls_test {

using base::Json;
using sandbox::Reply;
using testing::ElementsAre;
using testing::IsEmpty;

// A signed-in player at the transfer popup, the agent desk, a mall or a prize form.
class MallsJourney : public support::Journey {
 protected:
  explicit MallsJourney(const support::WorldOptions& options = {}) : Journey(options) {
    server.tables.listedGames.insert(sandbox::kGoldGames);
    player.signInAsGuest();
  }

  static Reply refusal(int ret, Json info = Json::object()) {
    Reply reply(std::move(info));
    reply.ret = ret;
    return reply;
  }

  // Long enough for a popup to come up and get its reply.
  void tapAndSettle(std::string_view name) {
    player.tap(name);
    player.wait(0.8s);
  }

  // Waits until the tip has come and gone.
  void expectTip(const std::string& text) {
    player.waitForTip(text, 2s);
    player.waitUntil([this] { return !player.sees("tip.text"); });
  }
  void expectTip(std::string_view section, std::string_view key) { expectTip(poker::text(section, key)); }
};

}  // namespace malls_test
