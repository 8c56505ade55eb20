/*
 * Lets owners see their lifetime end through a shared state: clearing its one flag reaches every
 * Owner made since the last renewal.
 */
#include "base/Lifetime.h"

namespace base {

Owner::Owner(const Lifetime& lifetime) {
  if (lifetime.ended_) return;
  if (!lifetime.state_) lifetime.state_ = std::make_shared<State>(State{.outer = lifetime.outer_});
  state_ = lifetime.state_;
}

Lifetime::Lifetime(const Owner& outer) : outer_(outer.state_), ended_(!outer.alive()) {}

void Lifetime::endLifetime() {
  renewLifetime();
  ended_ = true;
}

void Lifetime::renewLifetime() {
  if (state_) state_->alive = false;
  // The next Owner gets a fresh state, while older ones keep the dead one.
  state_.reset();
}

}  // namespace base
