/*
 * Keeps one count from 0 to kLongest per player id; an id enters the map by its first win and
 * leaves it through forget.
 */
#include "rules/WinStreak.h"

#include <algorithm>

namespace rules {
namespace {

constexpr int kAfterTheLongestIsLost = 2;

}  // namespace

void WinStreaks::record(int uid, long long net) {
  const auto found = counts_.find(uid);
  if (net > 0) {
    counts_[uid] = found == counts_.end() ? 1 : std::min(found->second + 1, kLongest);
    return;
  }
  if (found == counts_.end()) return;
  if (net < 0) {
    // Four wins and a loss leave 2, and a second loss 0; a loss at 3 leaves 0 at once.
    found->second = found->second == kLongest ? kAfterTheLongestIsLost : 0;
  } else {
    found->second = std::max(found->second - 1, 0);
  }
}

void WinStreaks::clear() {
  // The entries stay, so has() still answers true afterwards.
  for (auto& [uid, count] : counts_) count = 0;
}

int WinStreaks::of(int uid) const {
  const auto found = counts_.find(uid);
  return found == counts_.end() ? 0 : found->second;
}

}  // namespace rules
