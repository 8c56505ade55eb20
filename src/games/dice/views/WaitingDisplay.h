#pragma once

#include <vector>

#include "games/dice/Variant.h"

namespace dice {

// "The next round starts soon" between rounds: at Hi-Lo over dice that tumble, at fish-prawn-crab on a plain plate.
// It is placed at the screen's centre.
class WaitingDisplay : public room::Node {
 public:
  explicit WaitingDisplay(const Variant& variant);

  void show();
  void hide();

 private:
  room::Sprite* tumbling_ = nullptr;
  std::vector<room::Picture> frames_;
};

}  // namespace dice
