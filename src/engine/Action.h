#pragma once

#include <functional>
#include <memory>

#include "base/Time.h"

namespace engine {

class Node;

// Maps an action's share of time to its share of the way; it may leave 0..1 in between.
using Easing = std::function<float(float)>;

// How a node changes over a span of time. Actions.h has the ready-made ones.
class Motion {
 public:
  struct Step {
    Node& node;
    const bool& stopped;  // a call inside the motion may stop it
    double time;          // seconds since its start; outside its duration under an overshooting easing
    bool last;            // true exactly once, with `time` at the duration
  };

  explicit Motion(double duration) : duration_(duration > 0 ? duration : 0) {}
  virtual ~Motion() = default;

  double duration() const { return duration_; }
  // Called before the first step, and again before each repeat.
  virtual void start(Node&) {}
  virtual void step(const Step& step) = 0;

 private:
  double duration_;
};

// A motion on its way to Node::run.
class [[nodiscard]] Action {
 public:
  explicit Action(std::unique_ptr<Motion> motion) : motion_(std::move(motion)) {}

  Action eased(Easing easing) &&;
  base::Seconds duration() const { return base::Seconds(motion_->duration()); }
  Motion& motion() { return *motion_; }

 private:
  std::unique_ptr<Motion> motion_;
};

}  // namespace engine
