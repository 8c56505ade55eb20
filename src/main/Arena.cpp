#include "main/Arena.h"

#include <malloc.h>

#include <cassert>
#include <filesystem>
#include <iterator>

namespace parlor {
namespace {

// Above every block that the client makes by the thousand, the largest of which are under 800 KB, and below the
// smallest picture or texture that a room brings, about 1.4 MB.
constexpr int kMappedApart = 1 << 20;

[[maybe_unused]] bool isTheOnlyThread() {
  namespace fs = std::filesystem;
  return std::distance(fs::directory_iterator("/proc/self/task"), fs::directory_iterator()) == 1;
}

}  // namespace

void shareOneArena() {
  assert(isTheOnlyThread() && "the arena is shared before any thread starts");
#ifdef __GLIBC__
  mallopt(M_ARENA_MAX, 1);
  mallopt(M_MMAP_THRESHOLD, kMappedApart);
  // Fixing that one also holds the trim threshold at its 128 KB, where glibc would keep it at twice the other: the
  // blocks of each frame of the slot then went back to the system at the top of the heap and came again, a page fault
  // for each page, and its frames took half as long again. Twice the other, as glibc keeps it, spares them.
  mallopt(M_TRIM_THRESHOLD, 2 * kMappedApart);
#endif
}

}  // namespace parlor
