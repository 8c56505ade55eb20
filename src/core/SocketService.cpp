/*
 * Drives one TCP connection by polling, and tells the listener what came of it. A poll takes one
 * of three paths: it reports an owed close, moves an attempt forward, or reads a chunk and hands
 * on its packets. Dropping a connection goes through release(), which renews connectionLifetime_,
 * so code that has just called the listener can tell whether its connection is still there.
 */
#include "core/SocketService.h"

#include <fmt/core.h>

#include <utility>

#include "engine/Services.h"
#include "platform/Tcp.h"

namespace poker {
namespace {

using State = platform::TcpConnection::State;

constexpr base::Seconds kConnectTimeout = 15s;

}  // namespace

SocketService::SocketService(Setup setup, Listener& listener)
    : setup_(std::move(setup)), listener_(listener), logger_(setup_.name), parser_(setup_.substitution) {
  engine::every(lifetime_, 0s, [this] { poll(); });
}

// Defined here because the header only declares TcpConnection, and unique_ptr needs the complete
// type to delete it.
SocketService::~SocketService() = default;

void SocketService::connect(const std::string& host, int port) {
  if (connection_) return;
  owesClosedReport_ = false;
  attemptDeadline_ = engine::services().clock.now() + kConnectTimeout;
  connection_ = engine::services().ports.tcp.connect(host, port);
}

void SocketService::disconnect() {
  // A report is also owed for a connection that has closed already but has not been reported by a
  // poll.
  if (isConnected() || (connection_ && connection_->state() == State::Closed)) owesClosedReport_ = true;
  release();
}

bool SocketService::isConnecting() const { return connection_ && connection_->state() == State::Connecting; }

bool SocketService::isConnected() const { return connection_ && connection_->state() == State::Connected; }

void SocketService::send(protocol::MessageRef message) {
  if (!isConnected()) return;
  const protocol::Formats& formats = setup_.buildingTable().CONFIG;
  // The fields and not the bytes, from which a token could be read.
  if (logger_.writes(Logger::LEVEL_DEBUG)) logger_.debug("BUILD PACKET ==>", formats.describe(message));
  connection_->send(formats.encode(message, setup_.substitution));
}

void SocketService::release() {
  connectionLifetime_.renewLifetime();
  connection_.reset();
}

void SocketService::poll() {
  // Cleared as it is read, so that one drop is reported once.
  if (std::exchange(owesClosedReport_, false)) {
    listener_.onClosed();
  } else if (isConnecting()) {
    pollAttempt();
  } else if (connection_) {
    pollConnection();
  }
}

void SocketService::pollAttempt() {
  connection_->poll();
  if (isConnected()) {
    // Bytes left from an earlier connection must not join the new stream.
    parser_.reset();
    listener_.onConnected();
  } else if (!isConnecting() || engine::services().clock.now() >= attemptDeadline_) {
    // Released first, since connect() does nothing while a connection is held and the listener may
    // retry at once.
    release();
    listener_.onConnectFailure();
  }
}

void SocketService::pollConnection() {
  const base::Owner connection = connectionLifetime_;
  // Data is handed on before the state is looked at, so packets read together with a close still
  // arrive.
  if (const auto chunk = connection_->poll(); !chunk.empty()) onData(chunk);
  if (!connection.alive() || isConnected()) return;
  release();
  listener_.onClosed();
}

void SocketService::onData(std::string_view chunk) {
  const protocol::Formats& formats = setup_.decodingTable().SERVER_CONFIG;
  const auto result = parser_.read(chunk, formats);
  if (!result.ok) return listener_.onError();

  for (const int command : result.dropped) {
    logger_.debugf("========> [NOT_PROCESSED_PKG] ========> %s", fmt::format("{:x}", command));
  }
  // Tells this connection from a new one that the listener may begin while it handles a packet.
  const base::Owner connection = connectionLifetime_;
  for (const protocol::Packet& packet : result.packets) {
    if (!connection.alive()) return;
    if (logger_.writes(Logger::LEVEL_DEBUG)) logger_.debug("received", formats.describe(packet));
    engine::services().director.guarded([&] { listener_.onPacketReceived(packet); });
  }
}

}  // namespace poker
