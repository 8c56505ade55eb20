#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/Http.h"
#include "platform/desktop/SharedLibrary.h"

struct sockaddr;

namespace platform {

// An address as IPv6 bytes, an IPv4 one mapped into them (::ffff:a.b.c.d).
using SocketAddress = std::array<std::uint8_t, 16>;
// The addresses that this machine's interfaces have now, whatever their networks; none when they cannot be listed.
std::optional<std::vector<SocketAddress>> ownAddresses();
// Whether a socket for another player's address may be opened to this one: no closed address (base::isClosedAddress)
// and none of the machine's own, nor an IPv6 one that carries one of its IPv4 addresses (base::ipv4Inside).
bool mayOpenForOthers(const sockaddr& address, const std::vector<SocketAddress>& own);

// HTTP through libcurl's multi interface. Certificates are verified, and redirects stay on http and https.
// Requests made while libcurl is still opening start at the first poll after it is open.
class CurlHttp final : public Http {
 public:
  static const char* const kLibrary;

  explicit CurlHttp(LateLibrary curl = LateLibraries::openNow(kLibrary));
  ~CurlHttp() override;

  Id send(HttpRequest request, Completion completion) override;
  void cancel(Id id) override;
  void poll() override;

 private:
  struct Curl;
  class Transfer;
  struct Waiting {
    HttpRequest request;
    Completion completion;
  };

  void startWaiting();
  void collectFinished();
  void report(Id id);

  LateLibrary library_;
  std::unique_ptr<Curl> curl_;
  std::map<Id, Waiting> waiting_;
  std::map<Id, std::unique_ptr<Transfer>> transfers_;
  Id lastId_ = 0;
};

}  // namespace platform
