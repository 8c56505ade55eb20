#pragma once

#include <ctime>

namespace support {

// The processor time of the calling thread, which other work on a busy machine does not lengthen.
inline double threadSeconds() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

}  // namespace support
