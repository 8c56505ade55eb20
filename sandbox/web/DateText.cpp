#include "sandbox/web/DateText.h"

#include <ctime>

namespace sandbox {

std::string dateOf(std::int64_t unixTime) {
  const std::time_t time = unixTime;
  std::tm parts{};
  char text[32];
  return {text, std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", gmtime_r(&time, &parts))};
}

std::string grouped(std::int64_t amount) {
  std::string digits = std::to_string(amount);
  for (auto at = std::ssize(digits) - 3; at > 0; at -= 3) digits.insert(static_cast<std::size_t>(at), ",");
  return digits;
}

}  // namespace sandbox
