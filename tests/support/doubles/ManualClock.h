#pragma once

#include "platform/Clock.h"

namespace support {

// Virtual time: it moves only when a test moves it, and starts at noon of 15 January 2025 in Bangkok.
class ManualClock final : public platform::Clock {
 public:
  void advance(base::Seconds span) { now_ += span; }
  // The calendar moves on while nothing runs, such as a night while the app is closed.
  void skip(base::Seconds span) { skipped_ += span; }

  base::Seconds now() const override { return now_; }
  base::Seconds wallTime() const override { return 1736917200s + skipped_ + now_; }
  std::chrono::seconds utcOffset() const override { return 7h; }

 private:
  base::Seconds now_{}, skipped_{};
};

}  // namespace support
