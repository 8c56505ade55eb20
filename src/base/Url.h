#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Checking and escaping of web addresses and forms.
namespace base {

// An http or https address with a host, and no blank, control character, user part or backslash before its path.
bool isWebUrl(std::string_view text);
// A web address whose host is not this machine nor in a network that the internet does not reach.
bool isPublicWebUrl(std::string_view text);
// A host name or address read as resolvers read it: every form of an IPv4 address, every spelling of an IPv6 one
// (bracketed or not) and the IPv4 address inside it. Closed addresses fail, as do localhost and its aliases, .local
// names, escapes and letters beyond ASCII.
bool isPublicHost(std::string_view host);
// Whether an address, IPv4 in host order or IPv6 as its bytes, lies in a network that the internet does not reach:
// loopback, private, carrier-grade, link-local, site-local, unique-local, benchmark, documentation, multicast,
// reserved and the other special-purpose blocks that are not globally reachable. An IPv6 address with an IPv4 address
// inside (mapped, compatible, translated or 6to4) is closed when that one is.
bool isClosedAddress(std::uint32_t ipv4);
bool isClosedAddress(const std::array<std::uint8_t, 16>& ipv6);
// The IPv4 address, in host order, that an IPv6 address carries: mapped (::ffff:a.b.c.d), compatible (::a.b.c.d, ::
// and ::1 among them), translated (::ffff:0:a.b.c.d and 64:ff9b::a.b.c.d) or 6to4 (2002:AABB:CCDD::); none for another.
std::optional<std::uint32_t> ipv4Inside(const std::array<std::uint8_t, 16>& ipv6);
// The lower-case scheme, host and port of a web address; empty for anything else.
std::string originOf(std::string_view url);
// A path below a base address: whatever the path holds, the base's host stays the host.
std::string joinUrl(std::string_view base, std::string_view path);

// Escapes all but ASCII letters, digits, "." and "-"; a blank becomes "+".
std::string encodeURI(std::string_view text);
// Undoes %XX only; "+" stays.
std::string decodeURI(std::string_view text);

using Form = std::vector<std::pair<std::string, std::string>>;
std::string encodeForm(const Form& form);
Form decodeForm(std::string_view body);

}  // namespace base
