#pragma once

#include <optional>

#include "base/Random.h"
#include "protocol/CommandTable.h"
#include "sandbox/game/GameServer.h"
#include "support/hostile/AddressWatch.h"

namespace sandbox {
class Sandbox;
class Table;
struct Account;
}  // namespace sandbox

namespace hostile {

// A second client, which comes to the player's table with a user info of its own making and, now and then, comes
// back with another: the server passes it on to everyone there as it came.
class Stranger {
 public:
  Stranger(sandbox::Sandbox& server, AddressWatch& addresses, std::uint64_t seed);

  // Its account is made on the first call.
  int uid();
  // Goes to the table where that player is, as soon as there is one.
  void follow(int uid) { followed_ = uid; }
  void onFrame(base::Seconds now);
  void leave();

  // What it writes to the table where it sits, as any player may: a chat line, a broadcast of its own JSON.
  void say(std::string line);
  void broadcast(std::string msg);
  // Goes away and comes back at once, by that name from then on.
  void comeBackAs(std::string name);

 private:
  sandbox::Account& account();
  void join(const sandbox::Table& table);
  void logIn();
  void comeBack();
  void send(protocol::MessageRef message, const protocol::CommandTable& commands);
  std::string userinfo();

  sandbox::Sandbox& server_;
  AddressWatch& addresses_;
  base::Random random_;
  int uid_ = 0, followed_ = 0, gameId_ = 0, tid_ = 0;
  std::optional<std::string> name_;
  sandbox::GameServer::ConnectionId connection_ = 0;
  base::Seconds nextVisit_{};
};

}  // namespace hostile
