#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace platform {

// One connection, from its attempt to its end. It never blocks and never calls back: its holder polls it every
// frame, and closes it by destroying it.
class TcpConnection {
 public:
  enum class State { Connecting, Connected, Failed, Closed };

  virtual ~TcpConnection() = default;

  // Moves things on and gives the bytes that have arrived. The state changes only here, and by one step at most: the
  // poll that connects gives no bytes, and the poll that closes may give the last ones.
  virtual std::string poll() = 0;
  virtual State state() const = 0;
  // False, with nothing sent, unless connected.
  virtual bool send(std::string_view bytes) = 0;
};

// Opens TCP connections. An attempt has no time limit of its own.
class Tcp {
 public:
  virtual ~Tcp() = default;

  virtual std::unique_ptr<TcpConnection> connect(const std::string& host, int port) = 0;
};

}  // namespace platform
