#include "main/Arena.h"

#include <malloc.h>

#include <cassert>
#include <filesystem>
#include <iterator>

namespace parlor {
namespace {

[[maybe_unused]] bool isTheOnlyThread() {
  namespace fs = std::filesystem;
  return std::distance(fs::directory_iterator("/proc/self/task"), fs::directory_iterator()) == 1;
}

}  // namespace

void shareOneArena() {
  assert(isTheOnlyThread() && "the arena is shared before any thread starts");
#ifdef __GLIBC__
  mallopt(M_ARENA_MAX, 1);
#endif
}

}  // namespace parlor
