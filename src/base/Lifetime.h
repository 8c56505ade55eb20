#pragma once

#include <memory>

namespace base {

class Lifetime;

// Names who a timer, listener or request works for, and tells whether they are still there.
class Owner {
 public:
  Owner() = default;                // nobody: never alive
  Owner(const Lifetime& lifetime);  // implicit, so that callers pass *this

  bool alive() const {
    for (const State* state = state_.get(); state && state->alive; state = state->outer.get()) {
      if (!state->outer) return true;
    }
    return false;
  }

  bool operator==(const Owner&) const = default;

 private:
  friend class Lifetime;
  struct State {
    bool alive = true;
    std::shared_ptr<const State> outer;
  };
  std::shared_ptr<const State> state_;
};

// The span in which an object may be called back. Derive from it or hold one as a member.
class Lifetime {
 public:
  Lifetime() = default;
  // Ends with `outer` at the latest.
  explicit Lifetime(const Owner& outer);
  Lifetime(const Lifetime&) = delete;
  Lifetime& operator=(const Lifetime&) = delete;
  ~Lifetime() { endLifetime(); }

  // Drops everything started so far and everything started later.
  void endLifetime();
  // Drops everything started so far and begins afresh: a new occupant, a new round, a newer request.
  void renewLifetime();
  bool lifetimeEnded() const { return ended_; }

 private:
  friend class Owner;
  // Made on first use: most nodes never own anything.
  mutable std::shared_ptr<Owner::State> state_;
  std::shared_ptr<const Owner::State> outer_;
  bool ended_ = false;
};

}  // namespace base
