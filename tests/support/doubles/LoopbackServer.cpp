/*
 * Wraps a listening socket and at most one accepted peer. Reading takes in a waiting peer by
 * itself, while write() needs one that was already accepted. Nothing here waits for the network to
 * deliver, so tests repeat their checks through eventually().
 */
#include "support/doubles/LoopbackServer.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>
#include <thread>
#include <utility>

#include "base/Time.h"

namespace support {
namespace {

constexpr auto kPatience = 30s;

// The port that the socket was bound to.
int bindToFreePort(int socket) {
  // The port is left at zero, which lets the system pick a free one; getsockname then fills it in.
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t size = sizeof address;
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  if (bind(socket, generic, size) != 0 || getsockname(socket, generic, &size) != 0) {
    throw std::runtime_error("no free loopback port");
  }
  return ntohs(address.sin_port);
}

int makeSocket() { return socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0); }

}  // namespace

// The port is found by binding listener_, so that member must be declared first.
LoopbackServer::LoopbackServer() : listener_(makeSocket()), port_(bindToFreePort(listener_)) {
  listen(listener_, SOMAXCONN);
}

LoopbackServer::~LoopbackServer() {
  close();
  ::close(listener_);
}

std::string LoopbackServer::url(std::string_view path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

void LoopbackServer::refuseConnections() {
  ::close(std::exchange(listener_, makeSocket()));
  port_ = bindToFreePort(listener_);
}

bool LoopbackServer::accept() {
  if (peer_ < 0) peer_ = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
  return peer_ >= 0;
}

const std::string& LoopbackServer::received() {
  char chunk[65536];
  // Ends when there is no peer, nothing more to read yet, or the peer has closed its side.
  for (ssize_t size; accept() && (size = recv(peer_, chunk, sizeof chunk, MSG_DONTWAIT)) > 0;) {
    received_.append(chunk, size);
  }
  return received_;
}

void LoopbackServer::write(std::string_view bytes) {
  // MSG_NOSIGNAL turns a write to a closed connection into an error, where a SIGPIPE could end the
  // process.
  if (send(peer_, bytes.data(), bytes.size(), MSG_NOSIGNAL) != std::ssize(bytes)) {
    throw std::runtime_error("cannot write to the peer");
  }
}

void LoopbackServer::close() {
  if (peer_ >= 0) ::close(std::exchange(peer_, -1));
  // The next peer starts with an empty record.
  received_.clear();
}

bool eventually(const std::function<bool()>& step) {
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  while (!step()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(1ms);
  }
  return true;
}

}  // namespace support
