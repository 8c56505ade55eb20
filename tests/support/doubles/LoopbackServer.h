#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace support {

// A real listening socket on a free loopback port, worked by hand from the test's own thread, one peer at a time.
class LoopbackServer {
 public:
  LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;
  ~LoopbackServer();

  int port() const { return port_; }
  std::string url(std::string_view path = "/") const;
  // Moves to a port that is held but not listened on.
  void refuseConnections();

  // Takes a waiting peer; true once there is one.
  bool accept();
  // Everything that the peer has sent so far.
  const std::string& received();
  void write(std::string_view bytes);
  void close();

 private:
  int listener_ = -1;
  int peer_ = -1;
  int port_ = 0;
  std::string received_;
};

// Repeats a step, in real time, until it gives true; false when that takes far too long.
[[nodiscard]] bool eventually(const std::function<bool()>& step);

}  // namespace support
