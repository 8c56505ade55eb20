#include "platform/desktop/AsioTcp.h"

#include <array>
#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

namespace platform {
namespace {

using asio::ip::tcp;
using State = TcpConnection::State;

constexpr int kMaxPort = 65535;
constexpr std::size_t kReadSize = 16 << 10;
constexpr std::size_t kMostBytesPerPoll = 1 << 20;  // a flood must not hold up the frame

// What the handlers of an attempt work on; they may outlive the connection.
struct Attempt : std::enable_shared_from_this<Attempt> {
  explicit Attempt(asio::io_context& context) : resolver(context), socket(context) {}

  void start(const std::string& host, int port) {
    if (host.empty() || port <= 0 || port > kMaxPort) {
      outcome = State::Failed;
      return;
    }
    asio::error_code notNumeric;
    const auto address = asio::ip::make_address(host, notNumeric);
    if (!notNumeric) return dial(std::array{tcp::endpoint(address, static_cast<asio::ip::port_type>(port))});
    resolver.async_resolve(host, std::to_string(port), tcp::resolver::numeric_service,
                           [self = shared_from_this()](asio::error_code error, const auto& endpoints) {
                             if (error) self->outcome = State::Failed;
                             if (self->outcome == State::Connecting) self->dial(endpoints);
                           });
  }

  void dial(const auto& endpoints) {
    asio::async_connect(socket, endpoints, [self = shared_from_this()](asio::error_code error, const auto&) {
      if (!error) self->socket.non_blocking(true, error);
      if (!error) self->socket.set_option(tcp::no_delay(true), error);
      self->outcome = error ? State::Failed : State::Connected;
    });
  }

  void drop() {
    outcome = State::Closed;
    resolver.cancel();
    asio::error_code ignored;
    socket.close(ignored);
  }

  tcp::resolver resolver;
  tcp::socket socket;
  State outcome = State::Connecting;
};

class AsioConnection final : public TcpConnection {
 public:
  AsioConnection(std::shared_ptr<asio::io_context> context, const std::string& host, int port)
      : context_(std::move(context)), attempt_(std::make_shared<Attempt>(*context_)) {
    attempt_->start(host, port);
  }

  ~AsioConnection() override { attempt_->drop(); }

  std::string poll() override {
    if (state_ == State::Connecting) {
      context_->restart();
      context_->poll();
      state_ = attempt_->outcome;
      return {};
    }
    if (state_ != State::Connected) return {};
    flush();
    return receive();
  }

  State state() const override { return state_; }

  bool send(std::string_view bytes) override {
    if (state_ != State::Connected) return false;
    unsent_ += bytes;
    flush();
    return true;
  }

 private:
  // A broken connection shows when reading, after the bytes that came before the break.
  void flush() {
    asio::error_code error;
    while (!unsent_.empty() && !error) unsent_.erase(0, attempt_->socket.write_some(asio::buffer(unsent_), error));
  }

  std::string receive() {
    std::string bytes;
    std::array<char, kReadSize> chunk;
    asio::error_code error;
    while (!error && bytes.size() < kMostBytesPerPoll) {
      bytes.append(chunk.data(), attempt_->socket.read_some(asio::buffer(chunk), error));
    }
    if (error && error != asio::error::would_block && error != asio::error::interrupted) {
      state_ = State::Closed;
      attempt_->drop();
    }
    return bytes;
  }

  std::shared_ptr<asio::io_context> context_;
  std::shared_ptr<Attempt> attempt_;
  State state_ = State::Connecting;
  std::string unsent_;
};

}  // namespace

AsioTcp::AsioTcp() : context_(std::make_shared<asio::io_context>()) {}

std::unique_ptr<TcpConnection> AsioTcp::connect(const std::string& host, int port) {
  return std::make_unique<AsioConnection>(context_, host, port);
}

}  // namespace platform
