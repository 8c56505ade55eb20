/*
 * Builds every action from a few motions. Tween changes the node itself; Sequence, Spawn, Repeat
 * and Eased own other actions and pass start and step on to them, translating the time into the
 * part's own. A motion has to be started before it is stepped, because start resets its progress
 * or reads the node's present state. The composites look at the shared stopped flag before each
 * further part, since a call inside a part may have set it.
 */
#include "engine/Actions.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/Node.h"

namespace engine {
namespace {

// Absorbs the rounding of added durations: 0.1 + 0.2 comes out slightly above 0.3.
constexpr double kTolerance = 1e-9;

// Passes on the reference to the stopped flag, not its present value, so nested motions notice a
// stop at once.
Motion::Step at(const Motion::Step& outer, double time, bool last) { return {outer.node, outer.stopped, time, last}; }

// Reads something of the node when it starts, then works from that by the share of the way.
template <class Read, class Apply>
class Tween final : public Motion {
 public:
  Tween(base::Seconds duration, Read read, Apply apply)
      : Motion(duration.count()), read_(std::move(read)), apply_(std::move(apply)) {}

  void start(Node& node) override { from_ = read_(node); }
  void step(const Step& step) override {
    // The last step uses exactly 1, so no rounding is left in the final value. It also avoids
    // dividing by zero, as Sequence, Spawn and Repeat step a part of no length only with `last`
    // set.
    apply_(step.node, from_, step.last ? 1.f : static_cast<float>(step.time / duration()));
  }

 private:
  Read read_;
  Apply apply_;
  std::invoke_result_t<Read, Node&> from_{};
};

template <class Read, class Apply>
Action makeTween(base::Seconds duration, Read read, Apply apply) {
  return Action(std::make_unique<Tween<Read, Apply>>(duration, std::move(read), std::move(apply)));
}

Action instant(std::function<void(Node&)> apply) {
  return actions::tween(0s, [apply = std::move(apply)](Node& node, float) { apply(node); });
}

Vec2 lerp(Vec2 from, Vec2 to, float t) { return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)}; }

// An overshooting easing passes the end early and comes back. So a part that ends with the whole is finished only by
// the whole's last step, and any other part is finished once and never revisited.
bool isOver(double end, const Motion& whole, const Motion::Step& step) {
  // In a sequence of 1 and 2 seconds, the first part is over once the time reaches 1. The second
  // ends at 3 with the whole, so a time of 3.3 from an easing does not finish it; only `last`
  // does.
  return step.last || (end < whole.duration() - kTolerance && step.time >= end - kTolerance);
}

class Sequence final : public Motion {
 public:
  Sequence(double duration, std::vector<Action> parts) : Motion(duration), parts_(std::move(parts)) {}

  // Repeat starts the same object again for each round, so all progress has to be reset here.
  void start(Node&) override {
    index_ = 0;
    offset_ = 0;
    partStarted_ = false;
  }

  void step(const Step& step) override {
    // One step can finish several parts: with parts of 0.1, 0.1 and 1 second, a step at 0.25 gives
    // the first two their last step and the third a time of 0.05.
    while (index_ < parts_.size() && !step.stopped) {
      Motion& part = parts_[index_].motion();
      // A part starts only when its turn comes, so that a tween reads the state the earlier parts
      // have left.
      if (!std::exchange(partStarted_, true)) part.start(step.node);
      // A part without length is finished at once, even if an easing has pushed the time below
      // zero, where isOver would still hold it back.
      if (part.duration() > 0 && !isOver(offset_ + part.duration(), *this, step)) {
        // If an easing swings back to before a later part began, that part waits at 0. The first
        // part gets the negative time as it is, which lets an easing draw back before it sets off.
        return part.step(at(step, offset_ > 0 ? std::max(step.time - offset_, 0.0) : step.time, false));
      }
      ++index_;
      offset_ += part.duration();
      partStarted_ = false;
      part.step(at(step, part.duration(), true));
    }
  }

 private:
  std::vector<Action> parts_;
  std::size_t index_ = 0;
  double offset_ = 0;
  bool partStarted_ = false;
};

class Spawn final : public Motion {
 public:
  Spawn(double duration, std::vector<Action> parts) : Motion(duration), parts_(std::move(parts)) {}

  void start(Node& node) override {
    over_.assign(parts_.size(), false);
    // All parts start before any is stepped, so each reads the node as it was before the spawn.
    for (Action& part : parts_) part.motion().start(node);
  }

  void step(const Step& step) override {
    for (std::size_t i = 0; i < parts_.size() && !step.stopped; ++i) {
      if (over_[i]) continue;
      Motion& part = parts_[i].motion();
      // With parts of 1 and 3 seconds, a step at 1.2 gives the first its last step at time 1 and
      // the second a plain step at 1.2. The mark then keeps the first from being stepped again.
      over_[i] = part.duration() == 0 || isOver(part.duration(), *this, step);
      part.step(at(step, over_[i] ? part.duration() : step.time, over_[i]));
    }
  }

 private:
  std::vector<Action> parts_;
  std::vector<bool> over_;
};

// Rounds are counted in doubles so that infinity can stand for an endless repeat.
class Repeat final : public Motion {
 public:
  Repeat(double duration, Action action, double rounds)
      : Motion(duration), action_(std::move(action)), rounds_(rounds) {}

  void start(Node& node) override {
    round_ = 0;
    action_.motion().start(node);
  }

  void step(const Step& step) override {
    Motion& inner = action_.motion();
    // With an inner duration of 2 and 3 rounds, a step from 1.9 to 4.5 closes rounds 0 and 1 and
    // leaves the third at 0.5. If the inner action has no length, the last step runs all remaining
    // rounds at once.
    while (round_ < rounds_ && !step.stopped) {
      if (inner.duration() > 0 && !isOver((round_ + 1) * inner.duration(), *this, step)) {
        // Round 0 passes the time on unchanged, because 0 times an endless inner duration would be
        // NaN.
        return inner.step(at(step, round_ > 0 ? step.time - round_ * inner.duration() : step.time, false));
      }
      ++round_;
      inner.step(at(step, inner.duration(), true));
      // Starting anew makes the inner motion read the node again, so moveBy of 10 repeated 3 times
      // ends 30 further on.
      inner.start(step.node);
      // Something instant that repeats for ever runs once a frame.
      if (inner.duration() == 0 && !step.last) return;
    }
  }

 private:
  Action action_;
  double rounds_, round_ = 0;
};

class Eased final : public Motion {
 public:
  // The base is initialised before the members, so the duration is read while the action still
  // holds its motion.
  Eased(Action action, Easing easing)
      : Motion(action.duration().count()), action_(std::move(action)), easing_(std::move(easing)) {}

  void start(Node& node) override { action_.motion().start(node); }
  void step(const Step& step) override {
    // The last step skips the easing, so the end is exact even if the easing does not return 1
    // there. An endless action cannot be eased: its share would be 0, and 0 times infinity is NaN.
    if (step.last || std::isinf(duration())) return action_.motion().step(step);
    const auto share = static_cast<float>(std::clamp(step.time / duration(), 0.0, 1.0));
    // The eased share is not clamped: 1.1 on a 2 second action steps it at 2.2, still without
    // `last`.
    action_.motion().step(at(step, easing_(share) * duration(), false));
  }

 private:
  Action action_;
  Easing easing_;
};

}  // namespace

Action Action::eased(Easing easing) && { return Action(std::make_unique<Eased>(std::move(*this), std::move(easing))); }

namespace actions {

Action tween(base::Seconds duration, std::function<void(Node&, float)> apply) {
  return makeTween(
      duration, [](Node&) { return 0; }, [apply = std::move(apply)](Node& node, int, float t) { apply(node, t); });
}

Action moveTo(base::Seconds duration, Vec2 position) {
  return makeTween(duration, std::mem_fn(&Node::position),
                   [=](Node& node, Vec2 from, float t) { node.setPosition(lerp(from, position, t)); });
}

// Adds to whatever else moves the node meanwhile.
Action moveBy(base::Seconds duration, Vec2 offset) {
  struct Way {
    Vec2 from, reached;
  };
  return makeTween(
      duration,
      [](Node& node) {
        return Way{node.position(), node.position()};
      },
      [=](Node& node, Way& way, float t) {
        // Whatever moved the node since the last step is added to the origin. With an offset of
        // 100 from 0, half way reaches 50; if something else then shifts the node to 57, the
        // origin becomes 7 and a share of 0.6 gives 67.
        way.from += node.position() - way.reached;
        node.setPosition(way.reached = way.from + offset * t);
      });
}

Action scaleTo(base::Seconds duration, float scale) { return scaleTo(duration, scale, scale); }

Action scaleTo(base::Seconds duration, float scaleX, float scaleY) {
  return makeTween(
      duration,
      [](Node& node) {
        return Vec2{node.scaleX(), node.scaleY()};
      },
      [=](Node& node, Vec2 from, float t) {
        node.setScale(std::lerp(from.x, scaleX, t), std::lerp(from.y, scaleY, t));
      });
}

Action rotateTo(base::Seconds duration, float degrees) {
  return makeTween(duration, std::mem_fn(&Node::rotation), [=](Node& node, float from, float t) {
    // From 350 to 10 the remainder is 20, so the node turns forward through 370 and not back by
    // 340. The end sets 10 itself, so the angle does not pile up.
    node.setRotation(t == 1 ? degrees : from + std::remainder(degrees - from, 360.f) * t);
  });
}

Action rotateBy(base::Seconds duration, float degrees) {
  return makeTween(duration, std::mem_fn(&Node::rotation),
                   [=](Node& node, float from, float t) { node.setRotation(from + degrees * t); });
}

Action fadeTo(base::Seconds duration, float opacity) {
  return makeTween(duration, std::mem_fn(&Node::opacity),
                   [=](Node& node, float from, float t) { node.setOpacity(std::lerp(from, opacity, t)); });
}

Action fadeIn(base::Seconds duration) { return fadeTo(duration, 255); }

Action fadeOut(base::Seconds duration) { return fadeTo(duration, 0); }

Action tintTo(base::Seconds duration, Color color) {
  return makeTween(duration, std::mem_fn(&Node::tint), [=](Node& node, Color from, float t) {
    const auto mix = [t](float a, float b) {
      // An overshooting share can leave 0 to 255, and casting such a float to a byte is undefined,
      // so the clamp comes first.
      return static_cast<std::uint8_t>(std::clamp(std::lerp(a, b, t), 0.f, 255.f));
    };
    node.setTint({mix(from.r, color.r), mix(from.g, color.g), mix(from.b, color.b)});
  });
}

Action bezierTo(base::Seconds duration, Vec2 control1, Vec2 control2, Vec2 end) {
  return makeTween(duration, std::mem_fn(&Node::position), [=](Node& node, Vec2 from, float t) {
    const float u = 1 - t;
    // The cubic Bézier weights add up to 1; at a share of 0.5 they are 1/8, 3/8, 3/8 and 1/8.
    node.setPosition(from * (u * u * u) + control1 * (3 * u * u * t) + control2 * (3 * u * t * t) + end * (t * t * t));
  });
}

Action turn(base::Seconds duration, float fromDegrees, float toDegrees) {
  return tween(duration, [=](Node& node, float t) { node.setTurn(std::lerp(fromDegrees, toDegrees, t)); });
}

Action delay(base::Seconds duration) {
  return tween(duration, [](Node&, float) {});
}

Action call(std::function<void()> callback) {
  return instant([callback = std::move(callback)](Node&) {
    if (callback) callback();
  });
}

Action appear() {
  return instant([](Node& node) { node.setVisible(true); });
}

Action vanish() {
  return instant([](Node& node) { node.setVisible(false); });
}

Action removeSelf() { return instant(&Node::removeFromParent); }

Action sequence(std::vector<Action> parts) {
  double total = 0;
  // Has to equal the offsets Sequence adds up, since isOver recognises the final part by comparing
  // the two.
  for (const Action& part : parts) total += part.duration().count();
  return Action(std::make_unique<Sequence>(total, std::move(parts)));
}

Action spawn(std::vector<Action> parts) {
  double longest = 0;
  for (const Action& part : parts) longest = std::max(longest, part.duration().count());
  return Action(std::make_unique<Spawn>(longest, std::move(parts)));
}

Action repeat(Action action, int times) {
  // Read before the action is moved away. With times of 0 or less, Motion turns the total into 0
  // and no round runs.
  const double total = action.duration().count() * times;
  return Action(std::make_unique<Repeat>(total, std::move(action), times));
}

Action forever(Action action) {
  constexpr double kEndless = std::numeric_limits<double>::infinity();
  return Action(std::make_unique<Repeat>(kEndless, std::move(action), kEndless));
}

}  // namespace actions
}  // namespace engine
