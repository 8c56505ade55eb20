#pragma once

#include "platform/Clock.h"

namespace platform {

class SystemClock final : public Clock {
 public:
  base::Seconds now() const override;
  base::Seconds wallTime() const override;
  std::chrono::seconds utcOffset() const override;
};

}  // namespace platform
