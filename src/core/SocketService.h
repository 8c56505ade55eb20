#pragma once

#include <functional>
#include <memory>
#include <string>

#include "base/Lifetime.h"
#include "base/Time.h"
#include "core/Logger.h"
#include "protocol/PacketParser.h"

namespace platform {
class TcpConnection;
}

namespace poker {

// One TCP connection at a time, as a stream of packets. It polls itself every frame.
class SocketService {
 public:
  using TableSource = std::function<const protocol::CommandTable&()>;

  struct Setup {
    std::string name;  // tags the log
    protocol::Substitution substitution;
    // Asked for each chunk and each message, since the tables change with the place.
    TableSource decodingTable, buildingTable;
  };

  // Hears what happens, in order. It may connect or disconnect inside any call: nothing more is then reported of what
  // the old connection received.
  class Listener {
   public:
    virtual void onConnected() = 0;
    virtual void onConnectFailure() = 0;  // refused, or not up within 15 s
    virtual void onPacketReceived(const protocol::Packet& packet) = 0;
    virtual void onError() = 0;  // a bad header: the stream has lost its place
    virtual void onClosed() = 0;

   protected:
    ~Listener() = default;
  };

  SocketService(Setup setup, Listener& listener);
  ~SocketService();

  // Ignored while connecting or connected.
  void connect(const std::string& host, int port);
  // An established connection is reported closed in the next frame, unless a new one is begun before that. A dropped
  // attempt reports nothing.
  void disconnect();
  bool isConnecting() const;
  bool isConnected() const;

  // Nothing is sent unless connected.
  void send(protocol::MessageRef message);

 private:
  void poll();
  void pollAttempt();
  void pollConnection();
  void onData(std::string_view chunk);
  void release();

  Setup setup_;
  Listener& listener_;
  Logger logger_;
  protocol::PacketParser parser_;
  std::unique_ptr<platform::TcpConnection> connection_;
  base::Seconds attemptDeadline_{};
  bool owesClosedReport_ = false;
  base::Lifetime connectionLifetime_;
  base::Lifetime lifetime_;
};

}  // namespace poker
