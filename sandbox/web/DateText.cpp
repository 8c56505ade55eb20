/*
 * Formats Unix times in UTC, whatever the host's time zone, cut to the minute.
 */
#include "sandbox/web/DateText.h"

#include <ctime>

namespace sandbox {

std::string dateOf(std::int64_t unixTime) {
  const std::time_t time = unixTime;
  std::tm parts{};
  char text[32];
  return {text, std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", gmtime_r(&time, &parts))};
}

}  // namespace sandbox
