#pragma once

#include <deque>
#include <optional>

#include "core/Event.h"
#include "core/SchedulerPool.h"
#include "core/ServerAddress.h"
#include "core/SocketService.h"
#include "protocol/messages/Connection.h"

namespace poker {

// Keeps a connection: retries, moves to the backup addresses, runs the heartbeat, and puts packets on the bus or holds
// them while paused. What the packets mean is left to the subclass's hooks.
class SocketBase : private SocketService::Listener {
 public:
  // Every packet but the heartbeat's reply, after onProcessPacket.
  static constexpr Event<protocol::Packet> EVT_PACKET_RECEIVED{"SocketBase.EVT_PACKET_RECEIVED"};
  // Comes before onAfterConnected, while isConnected() is still false.
  static constexpr Event<> EVT_CONNECTED{"SocketBase.EVT_CONNECTED"};
  static constexpr Event<> EVT_CONNECT_FAIL{"SocketBase.EVT_CONNECT_FAIL"};  // no attempt is left
  static constexpr Event<> EVT_CLOSED{"SocketBase.EVT_CLOSED"};              // and it is not made again
  static constexpr Event<> EVT_ERROR{"SocketBase.EVT_ERROR"};                // a bad header, and no attempt is left

  enum class Retry { Limited, Forever };

  explicit SocketBase(SocketService::Setup setup);
  virtual ~SocketBase() = default;

  // Drops the current connection. Every retry goes to this same address.
  void connect(std::string ip, int port, Retry retry = Retry::Limited);
  void disconnect();
  bool isConnected() const { return isConnected_; }

  // Dropped, with a line in the log, unless connected.
  void send(protocol::MessageRef message);

  // Held packets stay through disconnects, until they are released or dropped.
  void pause();
  void resume();
  bool isPaused() const { return isPaused_; }
  void dropHeldPackets();

  // Moves one step when a connect to it gives up, or is dropped before it is up.
  ServerAddress address;

 protected:
  // Closes the transport as if the server had, so that a connection made by connect() is made again.
  void dropTransport() { socket_.disconnect(); }
  // `command` is the number of the reply.
  void scheduleHeartBeat(int command, base::Seconds interval, base::Seconds timeout);
  void unscheduleHeartBeat();
  const Logger& logger() const { return logger_; }

  virtual void onProcessPacket(const protocol::Packet& packet) = 0;  // also while paused
  virtual void onAfterConnected() = 0;
  virtual void onAfterConnectFailure() = 0;
  virtual void onAfterDataError() { onAfterConnectFailure(); }
  virtual std::optional<protocol::HeartBeat> buildHeartBeatPack() = 0;
  virtual void onHeartBeatTimeout(int timeoutCount) = 0;  // the misses in a row
  virtual void onHeartBeatReceived(base::Seconds delay) = 0;

 private:
  void onConnected() final;
  void onConnectFailure() final;
  void onPacketReceived(const protocol::Packet& packet) final;
  void onError() final;
  void onClosed() final;

  void closeTransport();
  bool reconnect();
  void giveUp();
  void leaveFailedAddress();
  void sendHeartBeat(base::Seconds timeout);
  void missHeartBeat();
  void takeHeartBeatReply();
  void dispatch(const protocol::Packet& packet);

  std::string name_;
  Logger logger_;
  SocketService socket_;

  std::string ip_;
  int port_ = 0;
  Retry retry_ = Retry::Limited;
  int retryLimit_ = 0;          // attempts left, the running one included
  bool shouldConnect_ = false;  // a close leads to a new attempt
  bool isConnected_ = false;

  bool isPaused_ = false;
  std::deque<protocol::Packet> delayPackCache_;
  base::Lifetime heldLifetime_;  // renewed when the held packets are dropped

  SchedulerPool heartBeatSchedulerPool_;
  std::optional<int> heartBeatCommand_;
  std::optional<engine::TimerId> heartBeatTimeoutId_;  // while a reply is awaited
  int heartBeatTimeoutCount_ = 0;
  base::Seconds heartBeatPackSendTime_{};
};

}  // namespace poker
