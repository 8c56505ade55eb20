/*
 * Starts timers tied to the pool's lifetime, so that renewing it cancels them all at once.
 */
#include "core/SchedulerPool.h"

#include "engine/Services.h"

namespace poker {

engine::TimerId SchedulerPool::delayCall(base::Seconds delay, std::function<void()> callback) {
  return engine::after(lifetime_, delay, std::move(callback));
}

engine::TimerId SchedulerPool::loopCall(base::Seconds interval, std::function<bool()> callback) {
  // Each loop gets its own lifetime under the pool's. The callback holds it, and ends it to stop
  // just this loop.
  const auto loop = std::make_shared<base::Lifetime>(base::Owner(lifetime_));
  return engine::every(*loop, interval, [loop, callback = std::move(callback)] {
    if (!callback()) loop->endLifetime();
  });
}

void SchedulerPool::clear(engine::TimerId id) { engine::services().scheduler.cancel(id); }

}  // namespace poker
