/*
 * Runs an httplib server on its own thread, and returns from the constructor only once it is
 * running.
 */
#include "support/doubles/Serving.h"

#include <fmt/format.h>
#include <httplib.h>

#include <stdexcept>

#include "support/doubles/LoopbackServer.h"

namespace support {

Serving::Serving(httplib::Server& server) : server_(server), port_(server.bind_to_any_port("127.0.0.1")) {
  if (port_ <= 0) throw std::runtime_error("no free loopback port");
  thread_ = std::jthread([&server] { server.listen_after_bind(); });
  if (!eventually([&server] { return server.is_running(); })) {
    // Without this the thread's destructor would wait for a server still listening.
    server.stop();
    throw std::runtime_error("the web host never listened");
  }
}

// Stopping lets the thread finish before jthread joins it.
Serving::~Serving() { server_.stop(); }

std::string Serving::url(std::string_view path, std::string_view scheme) const {
  return fmt::format("{}://127.0.0.1:{}{}", scheme, port_, path);
}

}  // namespace support
