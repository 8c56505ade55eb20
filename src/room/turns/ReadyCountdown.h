#pragma once

#include <array>

#include "room/Types.h"

namespace room {

// The wait between two games: the countdown bubble, under three stacks that are shuffled until it is stopped. Its
// position is the screen's centre.
class ReadyCountdown : public Node {
 public:
  explicit ReadyCountdown(const Picture& stack);

  void startTimerCountDown(int time);
  void stopTimerCountDown();

 private:
  void initShuffle();
  void shuffleAnim();
  void shuffleSideways();
  void finishCut(void (ReadyCountdown::*next)());

  Node& shuffle_;
  std::array<Sprite*, 3> stacks_;  // from the bottom up
  Ref<Node> bubble_;
};

}  // namespace room
