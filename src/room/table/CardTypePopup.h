#pragma once

#include "room/Types.h"
#include "ui/Panel.h"

namespace room {

// A game's chart of hands, which slides in from the left edge.
class CardTypePopup : public ui::Panel {
 public:
  struct Options {
    Picture chart;
    Size size;
    float aboveMiddle = 0;
    bool modal = true;
  };

  explicit CardTypePopup(const Options& options);

 private:
  void onShowPopUp() override;
  void onRemovePopup(std::function<void()> removeFunc) override;
};

}  // namespace room
