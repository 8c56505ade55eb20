#pragma once

#include "games/slot/Types.h"
#include "ui/Panel.h"

namespace slot {

// The machine's help on two pages that a swipe turns: the nine paylines, and the paytable with the special symbols.
class HelpPopup : public ui::Panel {
 public:
  static constexpr float WIDTH = 936, HEIGHT = 445, kSwipe = 10;

  HelpPopup();

  void showPage();
  int pageIndex() const { return pageIndex_; }

 private:
  void buildPage1();
  void buildPage2();
  void addSwipeArea();

  int pageIndex_ = 1;
  Node& nodePage1_;
  Node& nodePage2_;
  Sprite* dian1_ = nullptr;
  Sprite* dian2_ = nullptr;
};

}  // namespace slot
