/*
 * Runs delayed actions in order of due time, setting the clock to each one's moment before it
 * runs.
 */
#include "sandbox/Timers.h"

#include <algorithm>

namespace sandbox {

void Timers::after(const base::Owner& owner, base::Seconds delay, std::function<void()> action) {
  waiting_.emplace(now_ + delay, Timer{owner, std::move(action)});
}

bool Timers::advance(base::Seconds now) {
  bool ran = false;
  while (!waiting_.empty() && waiting_.begin()->first <= now) {
    // Taken out first, so the action may add timers, which this same loop runs if due.
    const auto due = waiting_.extract(waiting_.begin());
    now_ = std::max(now_, due.key());
    if (!due.mapped().owner.alive()) continue;
    due.mapped().action();
    ran = true;
  }
  now_ = std::max(now_, now);
  return ran;
}

}  // namespace sandbox
