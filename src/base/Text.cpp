/*
 * Cuts, joins, parses and fills text independently of the locale. Both number parsers go through
 * parse, which accepts a text only if all of it, once trimmed, is a number.
 */
#include "base/Text.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace base {
namespace {

template <class T>
std::optional<T> parse(std::string_view text) {
  text = trim(text);
  // from_chars takes no leading plus. "+-5" keeps its plus and is refused, instead of being read
  // as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  T value{};
  const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
  if (error != std::errc{} || end != text.end()) return std::nullopt;
  return value;
}

}  // namespace

std::vector<std::string> split(std::string_view text, std::string_view separator) {
  std::vector<std::string> pieces;
  // An empty separator would be found at 0 forever, so it leaves the text whole. Empty pieces are
  // kept: "a,,b" gives "a", "" and "b", and an empty text gives one empty piece.
  for (std::size_t at; !separator.empty() && (at = text.find(separator)) != text.npos;) {
    pieces.emplace_back(text.substr(0, at));
    text.remove_prefix(at + separator.size());
  }
  pieces.emplace_back(text);
  return pieces;
}

std::string join(std::span<const std::string> pieces, std::string_view separator) {
  return fmt::format("{}", fmt::join(pieces, separator));
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
  return join(split(text, from), to);
}

std::string_view trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const auto first = text.find_first_not_of(kBlanks);
  return first == text.npos ? text.substr(0, 0) : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string toLower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    // Only ASCII letters change, which leaves the bytes of longer UTF-8 characters intact.
    if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
  }
  return lower;
}

std::optional<std::int64_t> parseInt(std::string_view text) { return parse<std::int64_t>(text); }

std::optional<double> parseDouble(std::string_view text) {
  const auto value = parse<double>(text);
  // from_chars also reads "inf" and "nan", which are refused here.
  return value && std::isfinite(*value) ? value : std::nullopt;
}

std::string toText(double value) { return fmt::format("{:.14g}", value); }

std::string fillAll(std::string_view pattern, std::span<const std::string> values) {
  std::string text;
  std::size_t used = 0;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char code = pattern[i] == '%' && i + 1 < pattern.size() ? pattern[i + 1] : '\0';
    if (code == 's' || code == 'd') {
      // A placeholder with no value left vanishes from the text, and surplus values are ignored.
      if (used < values.size()) text += values[used++];
      ++i;
    } else {
      text += pattern[i];
      // The second '%' is skipped so that it cannot open a placeholder: "%%d" gives "%d". Before
      // any other character, or at the end, a '%' stays as it is.
      if (code == '%') ++i;
    }
  }
  return text;
}

}  // namespace base
