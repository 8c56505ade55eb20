#include "engine/Scheduler.h"

#include <algorithm>
#include <optional>

#include "engine/Director.h"
#include "platform/Clock.h"

namespace engine {
namespace {

// Sixty frames of 1/60 s must count as a full second.
constexpr base::Seconds kTolerance = 1us;

// The timers stand in the order of their ids.
auto* withId(const auto& timers, TimerId id) {
  const auto found = std::ranges::lower_bound(timers, id, {}, [](const auto& timer) { return timer->id; });
  return found != timers.end() && (*found)->id == id ? found->get() : nullptr;
}

}  // namespace

struct Scheduler::Timer {
  base::Owner owner;
  base::Seconds due;
  std::optional<base::Seconds> interval;
  std::function<void()> callback;
  TimerId id{};

  bool live() const { return owner.alive(); }
  void end() { owner = {}; }
};

Scheduler::Scheduler(const platform::Clock& clock) : clock_(clock) {}

Scheduler::~Scheduler() = default;

TimerId Scheduler::after(const base::Owner& owner, base::Seconds delay, std::function<void()> callback) {
  return start({owner, clock_.now() + delay, std::nullopt, std::move(callback)});
}

TimerId Scheduler::every(const base::Owner& owner, base::Seconds interval, std::function<void()> callback) {
  return start({owner, clock_.now() + interval, interval, std::move(callback)});
}

TimerId Scheduler::start(Timer timer) {
  timer.id = TimerId{++lastId_};
  return timers_.emplace_back(std::make_unique<Timer>(std::move(timer)))->id;
}

void Scheduler::cancel(TimerId id) {
  if (auto* timer = withId(timers_, id)) timer->end();
}

bool Scheduler::isPending(TimerId id) const {
  const auto* timer = withId(timers_, id);
  return timer && timer->live();
}

std::size_t Scheduler::liveCount() const {
  return std::ranges::count_if(timers_, [](const auto& timer) { return timer->live(); });
}

void Scheduler::tick(Director& director) {
  const base::Seconds now = clock_.now();
  for (std::size_t i = 0, count = timers_.size(); i < count; ++i) {
    Timer& timer = *timers_[i];
    if (timer.due > now + kTolerance || !timer.live()) continue;
    if (timer.interval) {
      // After a stall the missed ticks are not made up for.
      timer.due += *timer.interval;
      if (timer.due <= now) timer.due = now + *timer.interval;
    } else {
      timer.end();
    }
    director.guarded(timer.callback);
  }

  // What a callback holds may cancel other timers as it dies, so it dies after the list is whole again.
  std::vector<std::unique_ptr<Timer>> ended;
  for (auto& timer : timers_) {
    if (!timer->live()) ended.push_back(std::move(timer));
  }
  if (!ended.empty()) std::erase(timers_, nullptr);
}

}  // namespace engine
