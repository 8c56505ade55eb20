#pragma once

#include "games/gaple/Types.h"
#include "ui/Panel.h"

namespace gaple {

// Announces the end of a game and its multiplier to the whole table. A tap anywhere closes it.
class VictoryPopup : public ui::Panel {
 public:
  explicit VictoryPopup(int mulNum = 2);

 private:
  void onRemovePopup(std::function<void()> removeFunc) override { removeFunc(); }
  void addBody(int mulNum);
  void addTitle(int mulNum);
  void addStars();
};

}  // namespace gaple
