#pragma once

#include "games/dummy/Types.h"

namespace room {
class SeatCircleProgress;
}

namespace dummy {

// The seconds until the next game, below the ready button: a box with the count and a ring that fills. It may count
// hidden, behind the result, and show again while it counts. It is named dummy.readyDial, its count
// dummy.readyDial.seconds.
class ReadyDial {
 public:
  explicit ReadyDial(Node& layer);

  // 15 s when the server gives none.
  void start(std::optional<int> seconds);
  void stop();
  void hide();
  // Only while it counts.
  void show();
  bool isCounting() const { return counting_; }

 private:
  Sprite& box_;
  Label& seconds_;
  room::SeatCircleProgress& ring_;
  Ref<Node> ticking_;
  int count_ = 0;
  bool counting_ = false;
};

}  // namespace dummy
