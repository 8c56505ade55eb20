#pragma once

#include <memory>

#include "sandbox/Options.h"

namespace sandbox {

// Runs a sandbox in real time behind real sockets, on 127.0.0.1 only, until it is destroyed.
class LoopbackHost {
 public:
  // Port 0 is any free one; the game server always takes a free one. Throws when it cannot listen.
  LoopbackHost(Options options, int webPort);
  ~LoopbackHost();

  int webPort() const;

 private:
  class Servers;
  std::unique_ptr<Servers> servers_;
};

}  // namespace sandbox
