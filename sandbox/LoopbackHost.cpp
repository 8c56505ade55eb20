/*
 * Drives a sandbox with real sockets and the real clock. One thread runs the HTTP server and
 * passes each request to the sandbox's web host. The other ticks: it advances the sandbox's time,
 * accepts new game connections, and moves bytes between each socket and the game server. The
 * sandbox has no locking of its own here, so both sides enter it under one mutex. The ports are
 * bound before the sandbox is made, because its options must name them.
 */
#include "sandbox/LoopbackHost.h"

#include <httplib.h>

#include <asio.hpp>
#include <mutex>
#include <thread>

#include "base/Text.h"
#include "sandbox/Sandbox.h"

namespace sandbox {
namespace {

using asio::ip::tcp;

constexpr const char* kLoopback = "127.0.0.1";
constexpr auto kTick = 5ms;
constexpr std::size_t kLargestRequest = 16 << 20;

// The HTTP library does the gzip, so the request does not ask the sandbox for it.
Request toRequest(const httplib::Request& from) {
  Request request{.path = from.path, .form = {from.params.begin(), from.params.end()}};
  // A form part without a file name is an ordinary field and joins the URL's parameters; one with
  // a name is an upload.
  for (const auto& [name, part] : from.files)
    (part.filename.empty() ? request.form : request.files)[name] = part.content;
  return request;
}

}  // namespace

class LoopbackHost::Servers {
 public:
  // Members are initialized in the order of their declaration, not of this list. web_ and
  // acceptor_ have to come before webPort_ and sandbox_, which use them.
  Servers(Options options, int port) : webPort_(bindWeb(port)), sandbox_(withAddresses(std::move(options))) {
    // Otherwise a tick with nobody waiting would block in accept() while holding the mutex.
    acceptor_.non_blocking(true);
    const auto serve = [this](const httplib::Request& request, httplib::Response& out) { serveWeb(request, out); };
    web_.Get(".*", serve).Post(".*", serve).set_payload_max_length(kLargestRequest).set_keep_alive_timeout(1);
    webThread_ = std::jthread([this] { web_.listen_after_bind(); });
    // The server cannot be stopped before it runs.
    while (!web_.is_running()) std::this_thread::sleep_for(1ms);
    gameThread_ = std::jthread([this](const std::stop_token& stop) {
      for (; !stop.stop_requested(); std::this_thread::sleep_for(kTick)) tick();
    });
  }

  // Makes listen_after_bind() return, without which joining webThread_ would wait forever. The
  // game thread needs no such call: its jthread asks it to stop and joins it.
  ~Servers() { web_.stop(); }

  int webPort() const { return webPort_; }

 private:
  struct Link {
    tcp::socket socket;
    GameServer::ConnectionId id;
    std::string unsent;
  };

  int bindWeb(int port) {
    // The library's own options would let two sandboxes share a port.
    web_.set_socket_options([](int socket) {
      const int yes = 1;
      setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    // Port 0 asks the system for a free port and gives its number. For a given port, success gives
    // that port back and failure gives -1.
    const int bound = port == 0 ? web_.bind_to_any_port(kLoopback) : web_.bind_to_port(kLoopback, port) ? port : -1;
    if (bound < 0) throw std::runtime_error(base::fill("cannot listen on port %d", port));
    return bound;
  }

  Options withAddresses(Options options) const {
    // Whatever addresses and start time the caller set are replaced by the real ones.
    options.webUrl = base::fill("http://%s:%d", kLoopback, webPort_);
    options.hallip = base::fill("%s:%d", kLoopback, acceptor_.local_endpoint().port());
    options.startTime = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    options.keepsLogs = false;
    return options;
  }

  void serveWeb(const httplib::Request& request, httplib::Response& out) {
    const std::scoped_lock lock(mutex_);
    const Response response = sandbox_.web.handle(toRequest(request));
    out.status = response.status;
    if (!response.body.empty()) out.set_content(response.body, response.contentType.c_str());
  }

  void tick() {
    const std::scoped_lock lock(mutex_);
    // Time since start_ comes from the steady clock, so a change of the system's clock does not
    // make the sandbox jump.
    sandbox_.advance(std::chrono::steady_clock::now() - start_);
    acceptWaiting();
    links_.remove_if([this](Link& link) {
      // A link that fails to read is not written to. Either failure closes it in the game server
      // and drops it from the list.
      const bool open = read(link) && write(link);
      if (!open) sandbox_.game.close(link.id);
      return !open;
    });
  }

  void acceptWaiting() {
    asio::error_code error;
    // With nobody left waiting, accept() reports would_block, which ends the loop. It also
    // overwrites any error from setting up the socket before.
    for (tcp::socket socket = acceptor_.accept(error); !error; socket = acceptor_.accept(error)) {
      socket.non_blocking(true, error);
      socket.set_option(tcp::no_delay(true), error);
      links_.push_back({std::move(socket), sandbox_.game.connect()});
    }
  }

  // Both tell whether the link stays open.
  bool read(Link& link) {
    std::array<char, 16 << 10> chunk;
    asio::error_code error;
    // At most 16 KiB a tick from each link; what remains waits in the socket for the next one.
    const std::size_t size = link.socket.read_some(asio::buffer(chunk), error);
    if (size > 0) sandbox_.game.receive(link.id, {chunk.data(), size});
    // The peer's hanging up arrives as an error too, so it ends the link; would_block only means
    // that there is nothing to read yet.
    return !error || error == asio::error::would_block;
  }

  bool write(Link& link) {
    const auto [bytes, closed] = sandbox_.game.take(link.id);
    link.unsent += bytes;
    // A link closed by the game server is dropped only on a tick with nothing left to send, so its
    // last bytes still get a chance to go out.
    if (link.unsent.empty()) return !closed;
    asio::error_code error;
    // The socket may take only a part: of 100 bytes with 60 taken, 40 stay for the next tick.
    link.unsent.erase(0, link.socket.write_some(asio::buffer(link.unsent), error));
    return !error || error == asio::error::would_block;
  }

  httplib::Server web_;
  asio::io_context io_;
  tcp::acceptor acceptor_{io_, {asio::ip::make_address(kLoopback), 0}};
  const int webPort_;
  std::mutex mutex_;  // guards the sandbox
  Sandbox sandbox_;
  const std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  std::list<Link> links_;
  // Declared last, so that they are destroyed and joined first, while the mutex, the sandbox and
  // the links that they use still exist.
  std::jthread webThread_, gameThread_;
};

LoopbackHost::LoopbackHost(Options options, int webPort)
    : servers_(std::make_unique<Servers>(std::move(options), webPort)) {}

// Defined here because destroying the unique_ptr needs the complete Servers class, which the
// header only declares.
LoopbackHost::~LoopbackHost() = default;

int LoopbackHost::webPort() const { return servers_->webPort(); }

}  // namespace sandbox
