#pragma once

#include <string>

#include "room/betting/Caption.h"
#include "room/betting/PreAction.h"
#include "room/betting/SlidingBar.h"

namespace room::betting {

struct PreActionArt {
  std::string call, callAny;  // the toggles' names
  std::string_view on, off, callAnyWord;
  Caption::Options callCaption;  // with the words 'f' check or fold, 'z' call and 'a' all-in
};

// The two toggles with which the player lays an answer ready while others act.
class PreActionBar : public SlidingBar {
 public:
  explicit PreActionBar(const PreActionArt& art);

  // At every turn of another player. The toggles come up a second after the first, switched off.
  void showNode(std::int64_t amountToCall, std::int64_t stack);
  void hideNode() { slideOut(); }
  void resBtnState();
  const PreAction& getState() const { return state_; }

 private:
  ui::UIButton& addToggle(std::string_view name, float fromRight, PreAction::Choice choice);
  void showChoice();

  PreActionArt art_;
  PreAction state_;
  ui::UIButton& call_;
  ui::UIButton& callAny_;
  Caption& callCaption_;
};

}  // namespace room::betting
