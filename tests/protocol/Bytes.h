#pragma once

#include <string>
#include <string_view>

namespace protocol {

// "4c 57" as its two bytes. Blanks and bars only group the digits for the reader.
inline std::string hex(std::string_view digits) {
  std::string bytes, pair;
  for (const char digit : digits) {
    if (digit != ' ' && digit != '|') pair += digit;
    if (pair.size() < 2) continue;
    bytes += static_cast<char>(std::stoi(pair, nullptr, 16));
    pair.clear();
  }
  return bytes;
}

}  // namespace protocol
