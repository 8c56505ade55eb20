#include "base/Url.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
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

std::optional<std::array<int, 4>> dottedQuad(std::string_view host) {
  std::array<int, 4> parts{};
  const char* at = host.data();
  const char* end = host.data() + host.size();
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0 && (at == end || *at++ != '.')) return std::nullopt;
    const auto [next, error] = std::from_chars(at, end, parts[i]);
    if (error != std::errc() || next == at || parts[i] > 255) return std::nullopt;
    at = next;
  }
  return at == end ? std::optional(parts) : std::nullopt;
}

bool isPrivateIpv4(const std::array<int, 4>& ip) {
  const auto [a, b, c, d] = ip;
  return a == 0 || a == 10 || a == 127 || (a == 100 && b >= 64 && b < 128) || (a == 169 && b == 254) ||
         (a == 172 && b >= 16 && b < 32) || (a == 192 && b == 168) || a >= 224;
}

bool isPrivateHost(std::string_view host) {
  const std::string name = toLower(host);
  if (name.empty() || name == "localhost" || name.ends_with(".localhost") || name.ends_with(".local")) return true;
  if (name.starts_with('[')) {
    // Loopback, unspecified, link-local, unique-local and IPv4-mapped addresses.
    return name == "[::1]" || name == "[::]" || name.starts_with("[fe8") || name.starts_with("[fe9") ||
           name.starts_with("[fea") || name.starts_with("[feb") || name.starts_with("[fc") || name.starts_with("[fd") ||
           name.starts_with("[::ffff:") || name.starts_with("[0:");
  }
  if (const auto ip = dottedQuad(name)) return isPrivateIpv4(*ip);
  // Resolvers read "2130706433", "0x7f.1" and "127.1" as addresses: a name is never only digits, dots and hex.
  return std::ranges::all_of(name, [](char c) { return std::isdigit(static_cast<unsigned char>(c)) || c == '.'; }) ||
         name.starts_with("0x") || name.find(".0x") != name.npos;
}

}  // namespace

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

bool isPublicWebUrl(std::string_view text) { return isWebUrl(text) && !isPrivateHost(hostOf(authorityOf(text))); }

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
