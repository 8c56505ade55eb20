/*
 * Shortens large numbers for display, and divides with the quotient rounded down.
 */
#include "core/Numbers.h"

#include <fmt/core.h>

namespace poker {
namespace {

struct Unit {
  std::uint64_t from;
  double size;
  char letter;
};

constexpr Unit kUnits[] = {
    {1'000'000'000'000, 1e12, 'T'},
    {1'000'000'000, 1e9, 'B'},
    {1'000'000, 1e6, 'M'},
    {10'000, 1e3, 'K'},
};

// Rounded to three decimals, of which the third is then dropped.
std::string shortDecimal(double value) {
  // 12 goes from "12.000" through "12.00" and "12." to "12", while 1.5 ends as "1.5".
  auto text = fmt::format("{:.3f}", value);
  text.pop_back();
  text.erase(text.find_last_not_of('0') + 1);
  if (text.ends_with('.')) text.pop_back();
  return text;
}

}  // namespace

std::string formatBigNumber(std::int64_t number) {
  const auto bits = static_cast<std::uint64_t>(number);
  // Negating as unsigned gives the lowest int64 value a magnitude too, where a signed negation
  // would overflow.
  const std::uint64_t magnitude = number < 0 ? -bits : bits;
  for (const auto& unit : kUnits) {
    if (magnitude >= unit.from) return shortDecimal(static_cast<double>(number) / unit.size) + unit.letter;
  }
  return std::to_string(number);
}

Division getNum(std::int64_t amount, std::int64_t divisor) {
  if (divisor <= 0) return {};
  // For -7 by 2, C++ truncates to -3 with remainder -1, so one more is taken off to give -4.
  const auto remainder = amount % divisor;
  return {amount / divisor - (remainder < 0 ? 1 : 0), remainder};
}

}  // namespace poker
