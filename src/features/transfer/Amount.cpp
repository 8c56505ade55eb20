/*
 * Converts a typed text into the number a transfer sends, and keeps the same amount in shown units
 * for the texts. Whole numbers are multiplied exactly in 64 bits; others go through double.
 * shortText() also serves callers that have a plain number.
 */
#include "features/transfer/Amount.h"

#include <algorithm>
#include <cmath>

#include "app/MoneyUtil.h"
#include "base/Text.h"
#include "features/transfer/Kind.h"

namespace transfer {
namespace {

using namespace app::MoneyUtil;

// Between 2^62 and 2^63 doubles lie 1024 apart, so kLargestShown is the largest one below 2^63,
// and llround() can still return it.
constexpr double kBeyond64Bits = 0x1p63, kLargestShown = kBeyond64Bits - 1024, kShortenedFrom = 1e4;

double storedPerShown(const Kind& kind) {
  return kind.currency == app::Currency::gold && formatGold(0, GoldForm::always).hundredths ? 100 : 1;
}

}  // namespace

Amount::Amount(base::Json num, const Kind& kind)
    : num_(std::move(num)), shown_(num_.asDouble() / storedPerShown(kind)) {}

std::optional<Amount> Amount::parse(std::string_view typed, const Kind& kind) {
  if (const auto whole = base::parseInt(typed)) {
    std::int64_t num = 0;
    if (__builtin_mul_overflow(*whole, kind.typedUnit, &num)) return std::nullopt;
    return Amount(num, kind);
  }
  const auto number = base::parseDouble(typed);
  // The way through its text drops the binary noise: 0.07 gold is 7 hundredths, not 7.000000000000001.
  const auto num = number ? base::parseDouble(base::toText(*number * static_cast<double>(kind.typedUnit))) : number;
  if (!num || std::abs(*num) >= kBeyond64Bits) return std::nullopt;
  // A fraction stays a double instead of being cut: 0.0005 chips at 1000 is sent as 0.5.
  if (*num != std::trunc(*num)) return Amount(*num, kind);
  return Amount(static_cast<std::int64_t>(*num), kind);
}

std::string Amount::text(double fraction) const { return shortText(shown_ * fraction); }

std::string shortText(double value) {
  if (value >= kShortenedFrom) return splitMoney(std::llround(std::min(value, kLargestShown)));
  return base::toText(value == 0 ? 0 : value);  // never "-0"
}

}  // namespace transfer
