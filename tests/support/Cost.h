#pragma once

#include <atomic>
#include <cstdint>

#include "ThreadTime.h"  // beside it, for the fuzzers too

#if defined(__SANITIZE_ADDRESS__)
#define PARLOR_COUNTS_ALLOCATIONS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PARLOR_COUNTS_ALLOCATIONS 1
#endif
#endif

#ifdef PARLOR_COUNTS_ALLOCATIONS
// The address sanitizer's own allocator reports every allocation and release, the libraries' too.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*)(const volatile void*, std::size_t),
                                                         void (*)(const volatile void*));
extern "C" std::size_t __sanitizer_get_allocated_size(const volatile void*);
#endif

namespace support {

// What a piece of work costs: the most bytes that it held at once beyond what was held before, and the processor time
// of this thread.
struct Cost {
  std::int64_t bytes = 0;
  double seconds = 0;
};

namespace allocations {

inline std::atomic<std::int64_t> now = 0, most = 0;

#ifdef PARLOR_COUNTS_ALLOCATIONS
inline void onMalloc(const volatile void*, std::size_t size) {
  const std::int64_t held = now += static_cast<std::int64_t>(size);
  for (std::int64_t before = most; held > before && !most.compare_exchange_weak(before, held);) {
  }
}
inline void onFree(const volatile void* pointer) {
  if (pointer) now -= static_cast<std::int64_t>(__sanitizer_get_allocated_size(pointer));
}
inline const bool kCounted = __sanitizer_install_malloc_and_free_hooks(onMalloc, onFree) != 0;
#else
inline const bool kCounted = false;
#endif

}  // namespace allocations

// Whether Cost::bytes is measured; it is under the address sanitizer, which the tests and fuzzers are built with.
inline bool countsAllocations() { return allocations::kCounted; }

// Counts the allocations of every thread, so the work should be the only one under way.
inline Cost costOf(const auto& work) {
  allocations::most = allocations::now.load();
  const std::int64_t before = allocations::now;
  const double start = threadSeconds();
  work();
  return {allocations::most - before, threadSeconds() - start};
}

// What a picture from outside may cost at most, by the size that passed its check, none for a file without one.
inline std::int64_t mostPictureBytes(int width, int height) {
  return 3 * (std::int64_t{width} * height * 4) + (16 << 20);
}
inline constexpr double kMostPictureSeconds = 2;

}  // namespace support
