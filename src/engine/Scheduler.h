#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "base/Lifetime.h"
#include "base/Time.h"

namespace platform {
class Clock;
}

namespace engine {

class Director;

enum class TimerId : std::uint64_t { None };

// The timers of the main loop. Each fires at most once a frame, never in the frame that started it from another
// timer, and ends with its owner. Timers that are due together fire in the order they were started.
class Scheduler {
 public:
  explicit Scheduler(const platform::Clock& clock);
  ~Scheduler();

  TimerId after(const base::Owner& owner, base::Seconds delay, std::function<void()> callback);
  // An interval of 0 is every frame.
  TimerId every(const base::Owner& owner, base::Seconds interval, std::function<void()> callback);
  void cancel(TimerId id);
  bool isPending(TimerId id) const;
  std::size_t liveCount() const;

  void tick(Director& director);

 private:
  struct Timer;
  TimerId start(Timer timer);

  const platform::Clock& clock_;
  std::vector<std::unique_ptr<Timer>> timers_;
  std::uint64_t lastId_ = 0;
};

}  // namespace engine
