#pragma once

#include <array>
#include <functional>
#include <optional>

#include "games/slot/Types.h"
#include "protocol/messages/Slot.h"
#include "ui/NumberImage.h"
#include "ui/Panel.h"

namespace ui {
class UIButton;
}

namespace slot {

using protocol::slot::BuyReply;
using protocol::slot::PickMeReply;

// The pick of free spins: three boxes, of which the player taps one (or one is taken for them after 8 s). The server's
// answer shows what each box held, and the popup closes 3 s later.
class FreeSpinsPopup : public ui::Panel {
 public:
  static constexpr base::Seconds kAutoPick = 8s, kShown = 3s;
  using Step = std::function<void(std::optional<PickMeReply>, const BuyReply&)>;

  FreeSpinsPopup(BuyReply result, Step step);

  void hidePickMe(int area);
  void shouNums(const PickMeReply& pack);

 private:
  void onShowed() override;
  void onClearPopup() override;

  BuyReply param_;
  Step closeCallback_;
  std::optional<PickMeReply> pack_;
  Node& animNode_;
  Sprite* logo_ = nullptr;
  std::array<ui::UIButton*, 3> boxes_{};
  std::array<ui::NumberImage*, 3> amounts_{};
  std::array<Sprite*, 3> captions_{};
};

}  // namespace slot
