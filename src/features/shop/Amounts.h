#pragma once

#include <cstdint>
#include <string>

// Arithmetic on the prices and shares that servers send as fractions. A result that misses a whole number only by
// binary rounding counts as that number, and one beyond 64 bits stops at their limit.
namespace shop {

std::int64_t roundedDown(double value);
std::int64_t roundedUp(double value);

// The amount and that share of it more.
std::int64_t withBonus(std::int64_t amount, double share);
std::string percentText(double share);  // 12.5%
std::string shortPrice(double price);   // 0.99, 29k
// The word for chips, without the blank that some markets put before it.
std::string chipsUnit();

}  // namespace shop
