#include "base/Url.h"

#include <arpa/inet.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <initializer_list>
#include <optional>

#include "base/Text.h"

namespace base {
namespace {

bool isUnreserved(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-';
}

std::string decodeFormValue(std::string_view text) { return decodeURI(replaceAll(text, "+", " ")); }

// What comes between "://" and the path, query or fragment.
std::string_view authorityOf(std::string_view url) {
  const auto colon = url.find("://");
  if (colon == url.npos) return {};
  const std::string_view rest = url.substr(colon + 3);
  return rest.substr(0, rest.find_first_of("/?#"));
}

std::string_view hostOf(std::string_view authority) {
  if (authority.starts_with('[')) return authority.substr(0, authority.find(']') + 1);
  return authority.substr(0, authority.find(':'));
}

// One part of an IPv4 address as resolvers read it: octal after a leading 0, hexadecimal after 0x.
std::optional<std::uint64_t> ipv4Part(std::string_view part) {
  int radix = 10;
  if (part.starts_with("0x")) {
    radix = 16, part.remove_prefix(2);
    if (part.empty()) return 0;
  } else if (part.size() > 1 && part.starts_with('0')) {
    radix = 8, part.remove_prefix(1);
  }
  std::uint64_t value = 0;
  const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value, radix);
  if (part.empty() || error != std::errc() || end != part.data() + part.size()) return std::nullopt;
  return value;
}

// "127.0.0.1", "0177.1", "0x7f000001" and "2130706433" are one address: one to four parts, the last of which fills
// the bytes that are left.
std::optional<std::uint32_t> ipv4Of(std::string_view name) {
  const std::vector<std::string> parts = split(name, ".");
  if (parts.empty() || parts.size() > 4) return std::nullopt;
  std::uint64_t address = 0;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const int bits = i + 1 == parts.size() ? 8 * static_cast<int>(5 - parts.size()) : 8;
    const auto value = ipv4Part(parts[i]);
    if (!value || *value >> bits != 0) return std::nullopt;
    address = address << bits | *value;
  }
  return static_cast<std::uint32_t>(address);
}

constexpr std::uint32_t ipv4(std::uint32_t a, std::uint32_t b, std::uint32_t c = 0, std::uint32_t d = 0) {
  return a << 24 | b << 16 | c << 8 | d;
}

struct Ipv4Range {
  std::uint32_t first;
  int bits;
};

// The networks that the internet does not reach: every one of the special-purpose blocks that is not globally
// reachable, taken whole with the few anycast addresses that some hold, and multicast, the reserved block and the
// broadcast address.
constexpr Ipv4Range kClosedIpv4[] = {
    {ipv4(0, 0), 8},           // this network
    {ipv4(10, 0), 8},          // private
    {ipv4(100, 64), 10},       // carrier-grade NAT
    {ipv4(127, 0), 8},         // loopback
    {ipv4(169, 254), 16},      // link-local
    {ipv4(172, 16), 12},       // private
    {ipv4(192, 0, 0), 24},     // protocol assignments
    {ipv4(192, 0, 2), 24},     // documentation
    {ipv4(192, 88, 99), 24},   // the former 6to4 relays
    {ipv4(192, 168), 16},      // private
    {ipv4(198, 18), 15},       // benchmarks
    {ipv4(198, 51, 100), 24},  // documentation
    {ipv4(203, 0, 113), 24},   // documentation
    {ipv4(224, 0), 3},         // multicast, reserved and broadcast
};

using Ipv6 = std::array<std::uint8_t, 16>;

struct Ipv6Range {
  Ipv6 first;
  int bits;
};

// The leading groups of a prefix, the rest zeros.
constexpr Ipv6Range ipv6(std::initializer_list<std::uint16_t> groups, int bits) {
  Ipv6Range range{{}, bits};
  std::size_t at = 0;
  for (const std::uint16_t group : groups) {
    range.first[at++] = static_cast<std::uint8_t>(group >> 8);
    range.first[at++] = static_cast<std::uint8_t>(group & 0xff);
  }
  return range;
}

// As for IPv4. The blocks that hold an IPv4 address are not here: that address decides.
constexpr Ipv6Range kClosedIpv6[] = {
    ipv6({0x64, 0xff9b, 1}, 48),  // translation for local use
    ipv6({0x100}, 64),            // discard-only
    ipv6({0x100, 0, 0, 1}, 64),   // dummy prefix
    ipv6({0x2001}, 23),           // protocol assignments: Teredo, benchmarks, identifiers, a few services' anycast
    ipv6({0x2001, 0xdb8}, 32),    // documentation
    ipv6({0x3fff}, 20),           // documentation
    ipv6({0x5f00}, 16),           // segment routing
    ipv6({0xfc00}, 7),            // unique-local
    ipv6({0xfe00}, 9),            // reserved
    ipv6({0xfe80}, 10),           // link-local
    ipv6({0xfec0}, 10),           // site-local
    ipv6({0xff00}, 8),            // multicast
};

bool liesIn(const Ipv6& address, const Ipv6Range& range) {
  for (int bit = 0; bit < range.bits; bit += 8) {
    const auto mask = static_cast<std::uint8_t>(0xff << (8 - std::min(8, range.bits - bit)));
    if (((address[bit / 8] ^ range.first[bit / 8]) & mask) != 0) return false;
  }
  return true;
}

bool startsWith(const Ipv6& address, std::initializer_list<std::uint8_t> bytes) {
  return std::equal(bytes.begin(), bytes.end(), address.begin());
}

std::uint32_t ipv4At(const Ipv6& address, std::size_t at) {
  return ipv4(address[at], address[at + 1], address[at + 2], address[at + 3]);
}

std::optional<Ipv6> ipv6Of(const std::string& name) {
  Ipv6 address{};
  return ::inet_pton(AF_INET6, name.c_str(), address.data()) == 1 ? std::optional(address) : std::nullopt;
}

constexpr std::string_view kOwnNames[] = {"localhost", "localhost.localdomain", "ip6-localhost", "ip6-loopback"};
constexpr std::string_view kOwnDomains[] = {".localhost", ".local"};

bool isOwnName(std::string_view name) {
  return std::ranges::find(kOwnNames, name) != std::end(kOwnNames) ||
         std::ranges::any_of(kOwnDomains, [name](std::string_view domain) { return name.ends_with(domain); });
}

// Resolvers read "2130706433", "0x7f.1" and "127.1" as addresses: a name is never only digits, dots and hex.
bool looksNumeric(std::string_view name) {
  return std::ranges::all_of(name, [](char c) { return std::isdigit(static_cast<unsigned char>(c)) || c == '.'; }) ||
         name.starts_with("0x") || name.find(".0x") != name.npos;
}

bool isNameCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_';
}

}  // namespace

bool isClosedAddress(std::uint32_t address) {
  return std::ranges::any_of(
      kClosedIpv4, [address](const Ipv4Range& range) { return (address ^ range.first) >> (32 - range.bits) == 0; });
}

std::optional<std::uint32_t> ipv4Inside(const Ipv6& address) {
  const bool embedsIpv4 = startsWith(address, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}) &&
                          ((address[10] == 0 && address[11] == 0) || (address[10] == 0xff && address[11] == 0xff));
  const bool translated = startsWith(address, {0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff, 0, 0}) ||
                          startsWith(address, {0, 0x64, 0xff, 0x9b, 0, 0, 0, 0, 0, 0, 0, 0});
  if (embedsIpv4 || translated) return ipv4At(address, 12);
  if (startsWith(address, {0x20, 0x02})) return ipv4At(address, 2);
  return std::nullopt;
}

// An IPv4 address inside decides for it.
bool isClosedAddress(const Ipv6& address) {
  if (const auto inside = ipv4Inside(address)) return isClosedAddress(*inside);
  return std::ranges::any_of(kClosedIpv6, [&address](const Ipv6Range& range) { return liesIn(address, range); });
}

bool isPublicHost(std::string_view host) {
  std::string name = toLower(host);
  if (name.starts_with('[') && name.ends_with(']')) name = name.substr(1, name.size() - 2);
  if (name.find(':') != name.npos) {
    const auto address = ipv6Of(name);
    return address && !isClosedAddress(*address);
  }
  while (name.ends_with('.')) name.pop_back();
  // Escapes and letters beyond ASCII become other names on their way to the resolver.
  if (name.empty() || !std::ranges::all_of(name, isNameCharacter)) return false;
  if (const auto address = ipv4Of(name)) return !isClosedAddress(*address);
  return !looksNumeric(name) && !isOwnName(name);
}

bool isWebUrl(std::string_view text) {
  if (std::ranges::any_of(text, [](unsigned char c) { return c <= ' ' || c == 0x7F; })) return false;
  const auto colon = text.find("://");
  if (colon == text.npos) return false;
  const std::string scheme = toLower(text.substr(0, colon));
  const std::string_view rest = text.substr(colon + 3);
  const std::string_view authority = authorityOf(text);
  return (scheme == "http" || scheme == "https") && !rest.empty() && rest.find_first_of("/\\?#:@") != 0 &&
         authority.find_first_of("@\\") == authority.npos;
}

bool isPublicWebUrl(std::string_view text) { return isWebUrl(text) && isPublicHost(hostOf(authorityOf(text))); }

std::string originOf(std::string_view url) {
  if (!isWebUrl(url)) return {};
  return toLower(url.substr(0, url.find("://") + 3)) + toLower(authorityOf(url));
}

std::string joinUrl(std::string_view base, std::string_view path) {
  while (path.starts_with('/')) path.remove_prefix(1);
  std::string joined(base);
  if (!joined.ends_with('/')) joined += '/';
  return joined + std::string(path);
}

std::string encodeURI(std::string_view text) {
  std::string escaped;
  for (const unsigned char c : text) {
    if (isUnreserved(c)) {
      escaped += static_cast<char>(c);
    } else {
      escaped += c == ' ' ? "+" : fmt::format("%{:02X}", c);
    }
  }
  return escaped;
}

std::string decodeURI(std::string_view text) {
  std::string plain;
  for (std::size_t i = 0; i < text.size(); ++i) {
    unsigned char byte = 0;
    const char* digits = text.data() + i + 1;
    if (text[i] == '%' && i + 2 < text.size() && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
      plain += static_cast<char>(byte);
      i += 2;
    } else {
      plain += text[i];
    }
  }
  return plain;
}

std::string encodeForm(const Form& form) {
  std::vector<std::string> pairs;
  for (const auto& [name, value] : form) pairs.push_back(encodeURI(name) + "=" + encodeURI(value));
  return join(pairs, "&");
}

Form decodeForm(std::string_view body) {
  Form form;
  for (const std::string& pair : split(body, "&")) {
    if (pair.empty()) continue;
    const auto equals = pair.find('=');
    form.emplace_back(decodeFormValue(pair.substr(0, equals)),
                      equals == pair.npos ? "" : decodeFormValue(pair.substr(equals + 1)));
  }
  return form;
}

}  // namespace base
