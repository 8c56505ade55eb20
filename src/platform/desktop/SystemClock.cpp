#include "platform/desktop/SystemClock.h"

#include <ctime>

namespace platform {

base::Seconds SystemClock::now() const { return std::chrono::steady_clock::now().time_since_epoch(); }

base::Seconds SystemClock::wallTime() const { return std::chrono::system_clock::now().time_since_epoch(); }

std::chrono::seconds SystemClock::utcOffset() const {
  const std::time_t time = std::time(nullptr);
  std::tm local{};
  localtime_r(&time, &local);
  return std::chrono::seconds(local.tm_gmtoff);
}

}  // namespace platform
