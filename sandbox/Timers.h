#pragma once

#include <functional>
#include <map>

#include "base/Lifetime.h"
#include "base/Time.h"

namespace sandbox {

// The sandbox's time. Each timer runs at its own moment, so a run is the same in steps of any size.
class Timers {
 public:
  base::Seconds now() const { return now_; }
  void after(const base::Owner& owner, base::Seconds delay, std::function<void()> action);
  // Tells whether anything ran.
  bool advance(base::Seconds now);

 private:
  struct Timer {
    base::Owner owner;
    std::function<void()> action;
  };

  base::Seconds now_{};
  std::multimap<base::Seconds, Timer> waiting_;
};

}  // namespace sandbox
