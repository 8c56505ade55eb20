#pragma once

#include "base/Time.h"

namespace platform {

// The one source of time.
class Clock {
 public:
  virtual ~Clock() = default;

  // Never goes back; its start means nothing.
  virtual base::Seconds now() const = 0;
  // Since 1970, in UTC.
  virtual base::Seconds wallTime() const = 0;
  // What the local time is ahead of UTC.
  virtual std::chrono::seconds utcOffset() const = 0;
};

}  // namespace platform
