/*
 * Cuts a span down to whole seconds and picks hours, minutes or seconds out of them by division
 * and remainder, padding each field to at least two digits.
 */
#include "core/TimeUtil.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/Services.h"
#include "platform/Clock.h"

namespace poker {
namespace {

constexpr double kLongestSpan = 1e15;  // spans come from servers, and must fit a whole number

// NaN fails the comparison and gives 0. The cap comes before the cast, since casting a double too
// large for the integer is undefined.
std::int64_t wholeSeconds(base::Seconds span) {
  return span.count() > 0 ? static_cast<std::int64_t>(std::min(span.count(), kLongestSpan)) : 0;
}

std::string twoDigits(std::int64_t number) { return fmt::format("{:02}", number); }

}  // namespace

base::Seconds getTime() { return services().clock.wallTime(); }

// 3725.9 gives 01:02:05, and 360000 gives 100:00:00.
std::string formatTime(base::Seconds span) { return twoDigits(wholeSeconds(span) / 3600) + ":" + formatTime1(span); }

std::string formatTime1(base::Seconds span) {
  return TimeUtil::getTimeMinuteString(span) + ":" + TimeUtil::getTimeSecondString(span);
}

std::string TimeUtil::getTimeMinuteString(base::Seconds span) { return twoDigits(wholeSeconds(span) / 60 % 60); }

std::string TimeUtil::getTimeSecondString(base::Seconds span) { return twoDigits(wholeSeconds(span) % 60); }

}  // namespace poker
