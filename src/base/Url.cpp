#include "base/Url.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "base/Text.h"

namespace base {
namespace {

bool isUnreserved(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-';
}

std::string decodeFormValue(std::string_view text) { return decodeURI(replaceAll(text, "+", " ")); }

}  // namespace

bool isWebUrl(std::string_view text) {
  if (std::ranges::any_of(text, [](unsigned char c) { return c <= ' ' || c == 0x7F; })) return false;
  const auto colon = text.find("://");
  if (colon == text.npos) return false;
  const std::string scheme = toLower(text.substr(0, colon));
  const std::string_view rest = text.substr(colon + 3);
  return (scheme == "http" || scheme == "https") && !rest.empty() && rest.find_first_of("/\\?#:@") != 0;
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
