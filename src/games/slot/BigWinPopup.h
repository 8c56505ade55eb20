#pragma once

#include <functional>

#include "games/slot/Types.h"
#include "protocol/messages/Slot.h"
#include "ui/Panel.h"

namespace slot {

using protocol::slot::BuyReply;

// The big win, the jackpot and the end of free spins: a picture with turning lights or a collect button and the
// amount. It closes after 3 s or at a tap, and then calls its step of the result chain.
class BigWinPopup : public ui::Panel {
 public:
  enum class Kind { bigWin, jackpot, complete };
  static constexpr base::Seconds kShown = 3s, kBottomTurn = 25s, kTopTurn = 35s;
  using Step = std::function<void(const BuyReply&)>;

  BigWinPopup(Kind kind, std::int64_t amount, BuyReply result, Step step);

 private:
  void addLights();
  void onShowed() override;
  void onClearPopup() override;

  Kind kind_;
  BuyReply result_;
  Step step_;
};

}  // namespace slot
