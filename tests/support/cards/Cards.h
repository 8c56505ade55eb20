#pragma once

#include <string_view>
#include <vector>

#include "base/Text.h"
#include "rules/Card.h"

namespace support {

// Card bytes from a text such as "As Td 2c".
inline std::vector<int> cardBytes(std::string_view text) {
  constexpr std::string_view kRanks = "23456789TJQKA", kSuits = "dchs";
  std::vector<int> bytes;
  for (const std::string& name : base::split(text, " ")) {
    if (name.empty()) continue;
    bytes.push_back(
        rules::Card{static_cast<int>(kRanks.find(name[0])) + 2, static_cast<int>(kSuits.find(name[1])) + 1}.byte());
  }
  return bytes;
}

}  // namespace support
