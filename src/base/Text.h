#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Splitting, filling and number conversion of plain texts.
namespace base {

// Empty pieces stay; a text without the separator gives itself.
std::vector<std::string> split(std::string_view text, std::string_view separator);
std::string join(std::span<const std::string> pieces, std::string_view separator);
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);
std::string_view trim(std::string_view text);
std::string toLower(std::string_view text);  // ASCII letters only

// The whole text, blanks around it aside, must be the number; nothing for one that is not finite or does not fit.
std::optional<std::int64_t> parseInt(std::string_view text);
std::optional<double> parseDouble(std::string_view text);

// Up to 14 significant digits, no trailing zeros, no point for a whole number.
std::string toText(double value);
std::string toText(std::integral auto value) { return std::to_string(value); }
inline std::string toText(std::string_view value) { return std::string(value); }

// Puts the values, in order and literally, in place of %s and %d; %% is a percent sign. A placeholder without a
// value is left empty. The pattern may come from a server: nothing else in it has a meaning.
std::string fillAll(std::string_view pattern, std::span<const std::string> values);

std::string fill(std::string_view pattern, const auto&... values) {
  return fillAll(pattern, std::vector<std::string>{toText(values)...});
}

}  // namespace base
