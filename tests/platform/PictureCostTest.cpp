#include <gmock/gmock.h>

#include <atomic>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/HostilePictures.h"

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

namespace {

using namespace hostile;

// What the allocator holds, and the most that it held since the last reset, across the libraries too.
struct Allocations {
  std::atomic<std::int64_t> now = 0, most = 0;
};
Allocations allocations;

#ifdef PARLOR_COUNTS_ALLOCATIONS
void onMalloc(const volatile void*, std::size_t size) {
  const std::int64_t now = allocations.now += static_cast<std::int64_t>(size);
  for (std::int64_t most = allocations.most; now > most && !allocations.most.compare_exchange_weak(most, now);) {
  }
}
void onFree(const volatile void* pointer) {
  if (pointer) allocations.now -= static_cast<std::int64_t>(__sanitizer_get_allocated_size(pointer));
}
const bool kCounting = __sanitizer_install_malloc_and_free_hooks(onMalloc, onFree) != 0;
#else
const bool kCounting = false;
#endif

double threadSeconds() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

struct Cost {
  std::int64_t bytes = 0;  // the most held at once beyond what was held before
  double seconds = 0;      // of this thread
};

Cost costOfDecoding(const std::string& file) {
  allocations.most = allocations.now.load();
  const std::int64_t before = allocations.now;
  const double start = threadSeconds();
  (void)platform::decodePicture(file);
  return {allocations.most - before, threadSeconds() - start};
}

struct Case {
  std::string name, file;
  friend void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }
};

std::vector<Case> cases() {
  std::vector<Case> all = {{"JpegHidingALargeFrameBehindFill", jpegWithHiddenFrame(12000)},
                           {"PngBehindCompressedTexts", pngWithTexts(120)},
                           {"ProgressiveJpegWithEmptyScans", jpegWithEmptyScans(4096, 10000)},
                           {"PngWhoseImageDataGoesOnPastItsRow", pngWithLongData(4)}};
  for (const auto& entry : std::filesystem::directory_iterator(PICTURE_SEEDS)) {
    std::ifstream in(entry.path(), std::ios::binary);
    all.push_back({"Seed_" + entry.path().filename().string(), std::string(std::istreambuf_iterator<char>(in), {})});
  }
  return all;
}

class Costing : public testing::TestWithParam<Case> {};

INSTANTIATE_TEST_SUITE_P(Files, Costing, testing::ValuesIn(cases()), [](const auto& info) { return info.param.name; });

// No file from outside costs more than three times the bitmap of the size that passed the check, and 16 MiB, nor more
// than 2 s of a processor.
TEST_P(Costing, StaysWithinItsSize) {
  const std::string& file = GetParam().file;
  const platform::PixelSize size = platform::pictureSize(file).value_or(platform::PixelSize{});
  const std::int64_t bitmap = std::int64_t{size.width} * size.height * 4;
  const Cost cost = costOfDecoding(file);
  // Allocations are counted through the address sanitizer, which the tests are built with.
  if (kCounting) {
    EXPECT_LE(cost.bytes, 3 * bitmap + (16 << 20)) << size.width << " x " << size.height;
  }
  EXPECT_LE(cost.seconds, 2.0);
}

}  // namespace
