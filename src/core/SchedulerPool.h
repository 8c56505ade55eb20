#pragma once

#include <functional>

#include "base/Lifetime.h"
#include "base/Time.h"
#include "engine/Scheduler.h"

namespace poker {

// A group of timers that can be cancelled together. They end with the pool, and for good with the pool's owner.
class SchedulerPool {
 public:
  SchedulerPool() = default;
  explicit SchedulerPool(const base::Owner& owner) : lifetime_(owner) {}

  engine::TimerId delayCall(base::Seconds delay, std::function<void()> callback);
  // First after one interval, and then for as long as the callback gives true.
  engine::TimerId loopCall(base::Seconds interval, std::function<bool()> callback);

  // Harmless for a timer that has ended.
  void clear(engine::TimerId id);
  void clearAll() { lifetime_.renewLifetime(); }

 private:
  base::Lifetime lifetime_;
};

}  // namespace poker
