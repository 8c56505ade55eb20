#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/app/Player.h"
#include "support/app/World.h"

namespace base {
inline void PrintTo(const Json& json, std::ostream* out) { *out << json.encode(); }
}  // namespace base

namespace support {

// The fixture of a player's story: a player, their phone with the app on it, and the servers.
class Journey : public testing::Test {
 protected:
  explicit Journey(const WorldOptions& options = {}) : phone(options) {}

  // The servers' record of the player who signed up last.
  sandbox::Account& account() { return server.accounts.newest(); }

  World phone;
  sandbox::Sandbox& server = phone.server;
  Player player{phone};
};

}  // namespace support
