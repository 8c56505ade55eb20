#pragma once

#include "room/Types.h"

namespace app {
class Avatar;
class ChipPlate;
}  // namespace app

namespace room {

// The player's own avatar, name and chips in a lobby's bottom left corner, when its position is the screen's origin.
// Its parts are named mini.avatar, mini.name and mini.chips.
class SelfMiniInfoView : public Node {
 public:
  SelfMiniInfoView();

  void updateChips();
  // Shows it and slides its parts up to that height above its own position.
  void playShowAnim(float upOffset);

 private:
  void updateUserInfo();

  Node& myHeaderNode_;
  app::Avatar& headerImage_;
  app::ChipPlate& chipPlate_;
  Label& name_;
};

}  // namespace room
