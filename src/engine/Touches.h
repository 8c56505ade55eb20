#pragma once

#include <vector>

#include "engine/Node.h"

namespace engine {

class Director;

// Routes the one finger: its press is offered topmost first, and its later phases go to those who claimed it.
class Touches {
 public:
  explicit Touches(Director& director) : director_(director) {}

  void press(Vec2 point);
  void move(Vec2 point);
  void release(Vec2 point);
  void cancel();
  void wheel(Vec2 point, float notches);

  // Leaves the touch to this node alone; the others who claimed it get Cancelled.
  void capture(const Node& node);
  // The nodes that a press here would be offered to if none swallowed it, topmost first.
  std::vector<Ref<Node>> candidatesAt(Vec2 point) const;
  // While a handler answers the finger: what happens now, the finger did.
  bool isHandling() const { return handling_; }

 private:
  bool offer(Node& node);
  bool send(Node& node, Touch::Phase phase);
  void finish(Touch::Phase phase);

  Director& director_;
  Touch touch_;
  unsigned presses_ = 0;
  bool handling_ = false;
  std::vector<Ref<Node>> claimants_;
};

}  // namespace engine
