/*
 * Directed roundings snap a value to the whole number it all but equals, round it, then clamp it
 * before the cast.
 */
#include "features/shop/Amounts.h"

#include <algorithm>
#include <cmath>

#include "app/MoneyUtil.h"
#include "core/Services.h"

namespace shop {
namespace {

constexpr double kRoundingError = 1e-14, kLargest = 9e18;

// The tolerance is relative. 100 * (1 + 0.1) gives 110.00000000000001, which a bare ceil would
// turn into 111; here it becomes 110 first.
double snapped(double value) {
  const double whole = std::round(value);
  return std::abs(value - whole) <= std::abs(value) * kRoundingError ? whole : value;
}

// Casting NaN or an out-of-range double is undefined in C++, hence both guards.
std::int64_t held(double whole) {
  return std::isnan(whole) ? 0 : static_cast<std::int64_t>(std::clamp(whole, -kLargest, kLargest));
}

}  // namespace

std::int64_t roundedDown(double value) { return held(std::floor(snapped(value))); }

std::int64_t roundedUp(double value) { return held(std::ceil(snapped(value))); }

std::int64_t withBonus(std::int64_t amount, double share) {
  return roundedDown(static_cast<double>(amount) * (1 + share));
}

std::string percentText(double share) { return base::toText(share * 100) + "%"; }

std::string shortPrice(double price) { return app::MoneyUtil::splitMoneyFormat({held(std::round(price * 100)), true}); }

std::string chipsUnit() { return std::string(base::trim(poker::text("MALL", "MALL_GAMECOIN_COINLABEL"))); }

}  // namespace shop
