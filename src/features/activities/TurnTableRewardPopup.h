#pragma once

#include <functional>
#include <string>

#include "ui/Panel.h"

namespace activities {

struct WheelPrize {
  std::string imgUrl;  // the whole address; empty when none
  std::string name;
  bool isPoints = false;
  std::function<void()> callback;  // when the popup has gone
};

// The wheel's own celebration of one prize: its picture and name. A points prize adds a tip, and its button leads to
// the points mall. It stays until its button is tapped.
class TurnTableRewardPopup : public ui::Panel {
 public:
  explicit TurnTableRewardPopup(WheelPrize prize);

 private:
  void onClearPopup() override;
  void onRemovePopup(std::function<void()> removeFunc) override { removeFunc(); }

  WheelPrize prize_;
};

}  // namespace activities
