#pragma once

#include <array>

#include "room/Types.h"
#include "room/turns/TurnsRes.h"

namespace room {

// The wait between two games: the countdown bubble, under three stacks that are shuffled until it is stopped. Its
// position is the screen's centre.
class ReadyCountdown : public Node {
 public:
  explicit ReadyCountdown(const Picture& stack, Picture bubble = TurnsRes::Gaple_count_down);

  void startTimerCountDown(int time);
  void stopTimerCountDown();

 private:
  void initShuffle();
  void shuffleAnim();
  void shuffleSideways();
  void finishCut(void (ReadyCountdown::*next)());

  Node& shuffle_;
  std::array<Sprite*, 3> stacks_;  // from the bottom up
  Picture bubblePicture_;
  Ref<Node> bubble_;
};

}  // namespace room
