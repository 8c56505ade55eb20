#pragma once

#include "engine/Actions.h"
#include "engine/Sprite.h"
#include "room/Types.h"
#include "ui/Res.h"

namespace room {

// A halo that turns once a second while it is shown.
class TexasWin : public Sprite {
 public:
  TexasWin() : Sprite(Res::Texas_win4) { hideAnim(); }

  void showAnim(float scale = 1) {
    hideAnim();
    setScale(scale);
    setVisible(true);
    run(engine::actions::forever(engine::actions::rotateBy(1s, 360)));
  }

  void hideAnim() {
    stopAllActions();
    setVisible(false);
  }
};

}  // namespace room
