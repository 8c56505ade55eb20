/*
 * Wraps callbacks in ticks for the engine's scheduler that count runs and measure elapsed time,
 * and keeps the ids for killAll.
 */
#include "core/Timer.h"

#include <utility>

#include "engine/Services.h"

namespace poker {

using engine::services;
using engine::TimerId;

TimerId Timer::start(const base::Owner& owner, base::Seconds interval, std::optional<int> runCount, Callback callback) {
  std::erase_if(timers_, [](TimerId id) { return !services().scheduler.isPending(id); });
  // The tick needs its own id, which is known only once every() has returned, so both share this
  // slot.
  const auto id = std::make_shared<TimerId>();
  auto tick = [id, runCount, callback = std::move(callback), last = services().clock.now()]() mutable {
    // Cancelling comes before the callback: a count of 1 drops to 0 here, and the callback still
    // runs that once.
    if (runCount && --*runCount <= 0) services().scheduler.cancel(*id);
    const auto now = services().clock.now();
    callback(now - std::exchange(last, now), *id);
  };
  *id = engine::every(owner, interval, std::move(tick));
  return timers_.emplace_back(*id);
}

void Timer::kill(TimerId id) { services().scheduler.cancel(id); }

void Timer::killAll() {
  for (const TimerId id : std::exchange(timers_, {})) kill(id);
}

}  // namespace poker
