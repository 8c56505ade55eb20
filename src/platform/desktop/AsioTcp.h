#pragma once

#include <memory>

#include "platform/Tcp.h"

namespace asio {
class io_context;
}

namespace platform {

// TCP through Asio, over IPv6 or IPv4 as the host resolves. Names are looked up off the main loop.
class AsioTcp final : public Tcp {
 public:
  AsioTcp();

  std::unique_ptr<TcpConnection> connect(const std::string& host, int port) override;

 private:
  // Shared by all connections: destroying a context waits for its look-ups, and dropping an attempt must not.
  std::shared_ptr<asio::io_context> context_;
};

}  // namespace platform
