#pragma once

#include <map>

#include "sandbox/Sandbox.h"
#include "support/doubles/FakeHttp.h"
#include "support/doubles/FakeTcp.h"

namespace support {

// Joins the client's network doubles to a sandbox in the same process.
class Network {
 public:
  Network(FakeHttp& http, FakeTcp& tcp, sandbox::Sandbox& server);
  ~Network();

  // Passes on what the game server has to say.
  void pump();

 private:
  std::optional<FakeHttp::Answer> answer(const platform::HttpRequest& request);
  void accept(TcpLink& link);

  FakeHttp& http_;
  FakeTcp& tcp_;
  sandbox::Sandbox& server_;
  std::map<sandbox::GameServer::ConnectionId, TcpLink*> links_;
};

}  // namespace support
