#pragma once

#include <cstdint>
#include <string>

namespace poker {

// From five digits on: up to two decimals and K, M, B or T. 12345 gives "12.34K".
std::string formatBigNumber(std::int64_t number);

struct Division {
  std::int64_t quotient = 0;   // rounded down
  std::int64_t remainder = 0;  // with the sign of the amount
  bool operator==(const Division&) const = default;
};

// Both are 0 for a divisor that is not positive.
Division getNum(std::int64_t amount, std::int64_t divisor);

}  // namespace poker
