#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "base/Time.h"
#include "platform/Tcp.h"

namespace platform {
class Clock;
}

namespace support {

// The server's end of one connection. What it does reaches the client in order, with a poll after the delay.
class TcpLink {
 public:
  TcpLink(const platform::Clock& clock, std::string host, int port)
      : host(std::move(host)), port(port), clock_(clock) {}

  // An attempt that gets neither of these two stays unanswered.
  void accept(base::Seconds delay = {});
  void refuse(base::Seconds delay = {});
  void write(std::string_view bytes, base::Seconds delay = {});
  void close(base::Seconds delay = {});

  // Everything that the client has sent since the last FakeTcp::forgetReceived().
  const std::string& received() const { return received_; }
  bool droppedByClient() const { return dropped_; }

  const std::string host;
  const int port;
  // Called inside the client's send and when it drops the connection; both are let go then.
  std::function<void(std::string_view bytes)> onData;
  std::function<void()> onDropped;

 private:
  friend class FakeTcp;
  class ClientEnd;
  struct Step {
    base::Seconds due;
    platform::TcpConnection::State state;
    std::string bytes;
  };

  void queue(platform::TcpConnection::State state, base::Seconds delay, std::string_view bytes = {});

  const platform::Clock& clock_;
  std::deque<Step> steps_;
  std::string received_;
  bool dropped_ = false;
};

// A TCP client in virtual time. It keeps the server's end of every attempt, and hands each to the far end.
class FakeTcp final : public platform::Tcp {
 public:
  using FarEnd = std::function<void(TcpLink&)>;

  explicit FakeTcp(const platform::Clock& clock) : clock_(clock) {}

  // A link stays valid as long as this object, or until forgetReceived() once the client has dropped it.
  void setFarEnd(FarEnd farEnd) { farEnd_ = std::move(farEnd); }
  const std::vector<std::shared_ptr<TcpLink>>& links() const { return links_; }
  TcpLink& lastLink() const { return *links_.at(links_.size() - 1); }
  // Lets go of the links that the client has dropped, and of what the others have received.
  void forgetReceived();

  std::unique_ptr<platform::TcpConnection> connect(const std::string& host, int port) override;

 private:
  const platform::Clock& clock_;
  FarEnd farEnd_;
  std::vector<std::shared_ptr<TcpLink>> links_;
};

}  // namespace support
