/*
 * Takes a player away from the app, by background or by dropped connections, and by default holds
 * the test until the room has logged in again.
 */
#include "support/app/Interruption.h"

#include "protocol/messages/Room.h"
#include "support/app/Player.h"
#include "support/app/World.h"

namespace support {

std::string nameOf(const testing::TestParamInfo<Interruption>& test) {
  return test.param == Interruption::background ? "background" : "dropped";
}

void interrupt(World& phone, Player& player, Interruption how, const Away& away) {
  sandbox::Sandbox& server = phone.server;
  // Counted before the interruption, so that a login during it is not missed: after 2 logins the
  // wait ends at the third.
  const auto logins = server.game.received<protocol::LoginRoom>().size();
  if (how == Interruption::background) {
    phone.goToBackground();
    phone.returnAfter(away.absence);
  } else {
    server.game.dropAll();
  }
  // A dropped connection waits for the login whatever untilLogin says.
  if (away.untilLogin || how == Interruption::droppedConnection) {
    player.waitUntil([&] { return server.game.received<protocol::LoginRoom>().size() > logins; });
  }
}

}  // namespace support
