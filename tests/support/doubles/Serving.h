#pragma once

#include <string>
#include <string_view>
#include <thread>

namespace httplib {
class Server;
}

namespace support {

// Serves a web server on a free loopback port, from a thread of its own, for as long as it lives. The server's
// handlers are set before.
class Serving {
 public:
  explicit Serving(httplib::Server& server);
  Serving(const Serving&) = delete;
  Serving& operator=(const Serving&) = delete;
  ~Serving();

  int port() const { return port_; }
  std::string url(std::string_view path = "/", std::string_view scheme = "http") const;

 private:
  httplib::Server& server_;
  int port_;
  std::jthread thread_;
};

}  // namespace support
