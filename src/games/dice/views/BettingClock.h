#pragma once

#include "games/dice/Variant.h"

namespace dice {

// The seconds left to bet, counted down once a second beside the banker; it shows 0 once time is up.
class BettingClock : public room::Node {
 public:
  explicit BettingClock(const Variant& variant);

  void start(int seconds);
  void stop();
  int secondsLeft() const { return left_; }

 private:
  void show();

  const Variant& variant_;
  room::Label& label_;
  int left_ = 0;
};

}  // namespace dice
