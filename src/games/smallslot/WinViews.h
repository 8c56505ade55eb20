#pragma once

#include "games/smallslot/Types.h"
#include "ui/Panel.h"

namespace ui {
class NumberImage;
}

namespace smallslot {

// The big win inside the open drawer: a banner with the amount between its words.
class BigWinPopup : public Node {
 public:
  BigWinPopup();
  void updateMoney(std::int64_t amount);

 private:
  ui::NumberImage* number_ = nullptr;
};

// The amount won while the drawer is closed, rising beside its handle.
class AddMoneyView : public Node {
 public:
  static constexpr base::Seconds kWait = 1s, kRise = 1.8s, kFade = 0.5s;
  static constexpr float kRiseBy = 30;

  explicit AddMoneyView(Vec2 start);
  void playAnim(std::int64_t amount);
  void stop();
  void dispose() { stopAllActions(); }

 private:
  Vec2 start_;
  Label& label_;
};

// The drawer's help: one page that holds it all.
class HelpPopup : public ui::Panel {
 public:
  static constexpr float WIDTH = 828, HEIGHT = 550;
  HelpPopup();
};

}  // namespace smallslot
