#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/SchedulerPool.h"
#include "games/pokdeng/Types.h"

namespace room {
class RaiseSlider;
}
namespace ui {
class NumberImage;
class ProgressBar;
class UIButton;
}  // namespace ui

namespace pokdeng {

// The bar at the bottom of the table: the stake of the hand from three chip buttons or the raise panel, the draw or
// stand of the own turn, and the bar that runs down while the others bet. Its parts are pokdeng.chip.1 to .4,
// pokdeng.draw, pokdeng.stand and pokdeng.wait; the panel's are raise.*.
class BetBar : public Node {
 public:
  struct Hooks {
    std::function<std::int64_t()> dealerBalance;  // 0 while the dealer's balance is not known
    std::function<void()> betSent;
  };

  explicit BetBar(Hooks hooks);

  // The level's amounts: three fixed stakes and the least of the raise panel.
  void setChips(std::vector<std::int64_t> chips);
  // Until the window ends, or the player bets.
  void showChips(base::Seconds window);
  void hideChips(Motion motion);
  void showOper(base::Seconds time);
  void hideOper(Motion motion);
  void waitOthers(base::Seconds time);
  void stopWaiting();
  void hideAll();

 private:
  class ChipButton;

  void tapChip(std::size_t index);
  void openRaise();
  void onRaise(int tag, std::int64_t amount);
  void requestBet(std::int64_t amount, Motion motion);
  void requestOperation(int operType);
  void slide(ui::UIButton& button, Vec2 rest, bool shown, Motion motion);

  Hooks hooks_;
  std::vector<std::int64_t> chips_;
  std::vector<ChipButton*> chipButtons_;
  ui::UIButton& draw_;
  ui::UIButton& stand_;
  room::RaiseSlider& raise_;
  ui::ProgressBar& waitBar_;
  Label& waitTip_;
  poker::SchedulerPool chipsTimer_{*this}, operTimer_{*this}, waitTimer_{*this};
};

}  // namespace pokdeng
