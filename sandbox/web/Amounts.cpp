/*
 * Writes chips and gold as decimal text, grouping the digits in threes from the right.
 */
#include "sandbox/web/Amounts.h"

namespace sandbox {

std::string chipsText(std::int64_t chips) {
  std::string digits = std::to_string(chips);
  // A minus sign takes no comma after it: -100 stays "-100".
  const std::ptrdiff_t first = chips < 0 ? 1 : 0;
  for (auto at = std::ssize(digits) - 3; at > first; at -= 3) digits.insert(static_cast<std::size_t>(at), ",");
  return digits;
}

std::string goldText(Market market, std::int64_t hundredths) {
  return chipsText(market == Market::id ? hundredths : hundredths / 100);
}

}  // namespace sandbox
