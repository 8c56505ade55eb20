#pragma once

#include "games/texas/model/Hand.h"
#include "games/texas/views/SlidingBar.h"

namespace room {
class Seats;
}

namespace texas {

class Caption;
class RaiseSlider;

// The action bar of the own turn: fold, check or call, and raise with its panel. A tap goes to the server at once; the
// bar stays until it is told to go.
class BottomManager : public SlidingBar {
 public:
  explicit BottomManager(const room::Seats& seats);

  void showNode(const Turn& turn, std::int64_t smallBlind);
  void hideNode();

 private:
  void tapRaise();
  void openPanel();
  void closePanel();

  const room::Seats& seats_;
  ui::UIButton& fold_;
  ui::UIButton& call_;
  ui::UIButton& raise_;
  Caption& callCaption_;
  Caption& raiseCaption_;
  Ref<RaiseSlider> panel_;
  Turn turn_;
  std::int64_t smallBlind_ = 0;
};

}  // namespace texas
