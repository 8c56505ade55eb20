/*
 * Turns the transport's reports into retries, heartbeats and bus events. A connect() dials one
 * address. A refusal or a bad header goes through reconnect(), which closes the transport and
 * dials again until the attempts run out, and then hooks and events tell of the failure. Incoming
 * packets go to the heartbeat or to the subclass and the bus, with a queue in place of the bus
 * while paused. The heartbeat timers share one pool, so closing the transport stops the loop and
 * the awaited timeout together.
 */
#include "core/SocketBase.h"

#include <fmt/core.h>

#include <utility>

#include "core/Services.h"
#include "core/TimeUtil.h"

namespace poker {
namespace {

constexpr int kAttempts = 3;

std::string hex(int command) { return fmt::format("{:x}", command); }

}  // namespace

SocketBase::SocketBase(SocketService::Setup setup)
    : name_(setup.name), logger_(name_), socket_(std::move(setup), *this) {}

void SocketBase::connect(std::string ip, int port, Retry retry) {
  // This may move the address on, but ip is a copy and keeps what the caller passed.
  disconnect();
  shouldConnect_ = true;
  ip_ = std::move(ip);
  port_ = port;
  retry_ = retry;
  retryLimit_ = kAttempts;
  logger_.warnf("----------------------direct connect to %s:%s", ip_, port_);
  socket_.connect(ip_, port_);
}

void SocketBase::disconnect() {
  // A silent server never refuses, so its attempts end only here.
  if (socket_.isConnecting()) leaveFailedAddress();
  closeTransport();
}

void SocketBase::closeTransport() {
  // With this cleared, a closed report that the socket still owes does not lead to a new attempt.
  shouldConnect_ = false;
  isConnected_ = false;
  unscheduleHeartBeat();
  socket_.disconnect();
}

// An address that has moved meanwhile has not been tried yet, and one cleared by a sign-out must stay cleared.
void SocketBase::leaveFailedAddress() {
  if (address.IP == ip_ && address.PORT == port_) address.advance();
}

void SocketBase::send(protocol::MessageRef message) {
  if (isConnected_) {
    socket_.send(message);
  } else {
    logger_.error("sending packet when socket is not connected");
  }
}

void SocketBase::onConnected() {
  services().director.guarded([] { services().bus.pushEvent(EVT_CONNECTED); });
  if (!socket_.isConnected()) return;  // a listener has dropped it
  // Set only after the event, so a send() from an EVT_CONNECTED listener is dropped.
  isConnected_ = true;
  heartBeatTimeoutCount_ = 0;
  onAfterConnected();
}

void SocketBase::onConnectFailure() {
  logger_.warn("connect failure ...");
  if (reconnect()) return;
  // Moved on before the hook and the event, so that a connect made from them can already use the
  // next address.
  leaveFailedAddress();
  giveUp();
}

void SocketBase::onError() {
  logger_.warn("data error ...");
  if (reconnect()) return;
  onAfterDataError();
  services().bus.pushEvent(EVT_ERROR);
}

void SocketBase::onClosed() {
  isConnected_ = false;
  unscheduleHeartBeat();
  // Still true after dropTransport(), which goes round closeTransport() so that the close leads to
  // a new attempt.
  if (!shouldConnect_) {
    logger_.info("closed and do not reconnect");
    services().bus.pushEvent(EVT_CLOSED);
  } else if (reconnect()) {
    logger_.info("closed and reconnecting");
  } else {
    giveUp();
    logger_.info("closed and reconnect fail");
  }
}

// This clears shouldConnect_, so a connection made by a retry is left to the watchdog when it closes.
bool SocketBase::reconnect() {
  logger_.info("reconnect_ reconnecting");
  closeTransport();
  logger_.infof("reconnect_ self.ip_ = %s, self.port_ = %s", ip_, port_);
  // The first attempt counts: three failures leave 2, 1 and then 0, which ends it with the
  // transport already closed. Retry::Forever skips the count.
  if (retry_ == Retry::Limited && --retryLimit_ <= 0) return false;
  socket_.connect(ip_, port_);
  return true;
}

void SocketBase::giveUp() {
  onAfterConnectFailure();
  services().bus.pushEvent(EVT_CONNECT_FAIL);
}

void SocketBase::scheduleHeartBeat(int command, base::Seconds interval, base::Seconds timeout) {
  logger_.info("=========================> send scheduleHeartBeat");
  unscheduleHeartBeat();
  // Outlives unscheduleHeartBeat(), so a late reply is still kept off the bus.
  heartBeatCommand_ = command;
  heartBeatSchedulerPool_.loopCall(interval, [this, timeout] {
    sendHeartBeat(timeout);
    return true;
  });
}

void SocketBase::unscheduleHeartBeat() {
  heartBeatTimeoutCount_ = 0;
  heartBeatTimeoutId_.reset();
  heartBeatSchedulerPool_.clearAll();
}

void SocketBase::sendHeartBeat(base::Seconds timeout) {
  const auto beat = buildHeartBeatPack();
  // No pack means no beat and no timeout, so nothing is counted as missed.
  if (!beat) return;
  heartBeatPackSendTime_ = services().clock.now();
  send(*beat);
  heartBeatTimeoutId_ = heartBeatSchedulerPool_.delayCall(timeout, [this] { missHeartBeat(); });
  logger_.debugf("send heart beat packet time %s", getTime().count());
}

void SocketBase::missHeartBeat() {
  // With the id gone, a reply that comes later neither resets the count nor reports a delay.
  heartBeatTimeoutId_.reset();
  ++heartBeatTimeoutCount_;
  logger_.debugf("heart beat timeout = %s", heartBeatTimeoutCount_);
  onHeartBeatTimeout(heartBeatTimeoutCount_);
}

void SocketBase::takeHeartBeatReply() {
  if (!heartBeatTimeoutId_) return;  // too late: the miss stays counted
  const auto delay = services().clock.now() - heartBeatPackSendTime_;
  heartBeatSchedulerPool_.clear(*std::exchange(heartBeatTimeoutId_, std::nullopt));
  heartBeatTimeoutCount_ = 0;
  onHeartBeatReceived(delay);
  logger_.debugf("heart beat received delaySeconds = %s", delay.count());
}

void SocketBase::onPacketReceived(const protocol::Packet& packet) {
  // An unset command equals no number, so before the first schedule no packet is taken for a
  // reply.
  if (packet.cmd == heartBeatCommand_) return takeHeartBeatReply();
  // Taken before the hook, so that a dropHeldPackets() inside it is noticed below.
  const base::Owner held = heldLifetime_;
  onProcessPacket(packet);
  if (!isPaused_) return dispatch(packet);
  // The packet that caused a sign-out must not wait for the next account.
  if (held.alive()) delayPackCache_.push_back(packet);
  logger_.warnf("%s pausd cmd:%s", name_, hex(packet.cmd));
}

void SocketBase::dispatch(const protocol::Packet& packet) {
  logger_.warnf("%s dispatching cmd:%s", name_, hex(packet.cmd));
  // The push stops at the listener that throws, and the log line names the command it failed on.
  try {
    services().bus.pushEvent(EVT_PACKET_RECEIVED, packet);
  } catch (const std::exception& failure) {
    logger_.errorf("%s dispatching cmd:%s error %s", name_, hex(packet.cmd), failure.what());
  }
}

void SocketBase::pause() {
  isPaused_ = true;
  logger_.info("---------------------------paused event dispatching");
}

void SocketBase::resume() {
  isPaused_ = false;
  logger_.info("---------------------------resume event dispatching");
  // One at a time: a listener may pause again, drop the rest or throw, and no packet may come twice.
  while (!isPaused_ && !delayPackCache_.empty()) {
    // Moved out of the queue first, so the listeners can clear the queue while this packet is
    // still in use.
    const protocol::Packet packet = std::move(delayPackCache_.front());
    delayPackCache_.pop_front();
    services().director.guarded([&] { services().bus.pushEvent(EVT_PACKET_RECEIVED, packet); });
  }
}

void SocketBase::dropHeldPackets() {
  delayPackCache_.clear();
  // Ends the owner that onPacketReceived() took, so the packet in hand is not queued after the
  // clear.
  heldLifetime_.renewLifetime();
}

}  // namespace poker
