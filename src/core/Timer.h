#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "base/Lifetime.h"
#include "base/Time.h"
#include "engine/Scheduler.h"

namespace poker {

// Repeating timers that count their runs and are told how much time has passed.
class Timer {
 public:
  using Callback = std::function<void(base::Seconds elapsed, engine::TimerId id)>;

  // An interval of 0 is every frame; without a run count it goes on until killed.
  engine::TimerId start(const base::Owner& owner, base::Seconds interval, std::optional<int> runCount,
                        Callback callback);
  // In the next frame.
  void runOnce(const base::Owner& owner, Callback callback) { start(owner, 0s, 1, std::move(callback)); }

  void kill(engine::TimerId id);
  void killAll();

 private:
  std::vector<engine::TimerId> timers_;
};

}  // namespace poker
