#pragma once

#include "games/texas/views/SlidingBar.h"
#include "room/betting/PreAction.h"

namespace texas {

class Caption;

// The two toggles with which the player lays an answer ready while others act.
class BottomWaitManager : public SlidingBar {
 public:
  BottomWaitManager();

  // At every turn of another player. The toggles come up a second after the first, switched off.
  void showNode(std::int64_t amountToCall, std::int64_t stack);
  void hideNode() { slideOut(); }
  void resBtnState();
  const PreAction& getState() const { return state_; }

 private:
  ui::UIButton& addToggle(std::string_view name, float fromRight, PreAction::Choice choice);
  void showChoice();

  PreAction state_;
  ui::UIButton& call_;
  ui::UIButton& callAny_;
  Caption& callCaption_;
};

}  // namespace texas
