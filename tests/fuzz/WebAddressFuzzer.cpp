#include <arpa/inet.h>

#include <algorithm>
#include <array>
#include <string>

#include "base/Text.h"
#include "base/Url.h"
#include "tests/fuzz/Fuzzer.h"

namespace fuzz {
namespace {

// The host as curl takes it from the address: percent escapes undone, brackets and an IPv6 zone dropped.
std::string hostOf(std::string_view url) {
  std::string_view rest = url.substr(url.find("://") + 3);
  rest = rest.substr(0, rest.find_first_of("/?#"));
  std::string_view host = rest.starts_with('[') ? rest.substr(1, rest.find(']') - 1) : rest.substr(0, rest.find(':'));
  std::string plain = base::toLower(base::decodeURI(host));
  if (rest.starts_with('[')) plain = plain.substr(0, plain.find('%'));
  if (plain.ends_with('.')) plain.pop_back();
  return plain;
}

// Read by the C library, which is what the resolver does with a number.
bool namesThisMachineOrAPrivateNetwork(const std::string& host) {
  constexpr std::string_view kNames[] = {"localhost", "localhost.localdomain", "ip6-localhost", "ip6-loopback"};
  if (std::ranges::find(kNames, host) != std::end(kNames) || host.ends_with(".localhost") || host.ends_with(".local")) {
    return true;
  }
  in_addr v4{};
  if (inet_aton(host.c_str(), &v4) != 0) return base::isClosedAddress(ntohl(v4.s_addr));
  std::array<std::uint8_t, 16> v6;
  return inet_pton(AF_INET6, host.c_str(), v6.data()) == 1 && base::isClosedAddress(v6);
}

}  // namespace

// Any player's picture address reaches every client at the table. The first line is the image host's address.
void tryInput(std::string_view input) {
  const auto newline = input.find('\n');
  const std::string_view images = newline == input.npos ? "http://img.example.com/a" : input.substr(0, newline);
  const std::string_view address = newline == input.npos ? input : input.substr(newline + 1);

  if (base::isPublicWebUrl(address)) {
    require(address.find('\0') == address.npos && !namesThisMachineOrAPrivateNetwork(hostOf(address)),
            "a public address names no private host");
  }
  if (base::isWebUrl(images)) {
    const std::string joined = base::joinUrl(images, address);
    require(!base::isWebUrl(joined) || base::originOf(joined) == base::originOf(images),
            "a joined path keeps the host");
  }
}

}  // namespace fuzz
