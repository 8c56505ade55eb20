#pragma once

#include <array>
#include <functional>

#include "games/dice/Variant.h"

namespace ui {
class UIButton;
}

namespace dice {

// The own player's side of the table: four chip buttons, the one chosen for the next bet, the repeat button and, at
// Hi-Lo, the own name and balance. Shown while the own player has a seat.
class ChipBar : public room::Node {
 public:
  struct Options {
    const Variant* variant = nullptr;
    std::function<void()> onRepeat;
  };

  explicit ChipBar(const Options& options);

  // The room's values as the wire has them; bets send them as they stand.
  void setChips(std::span<const std::int64_t> values);
  std::int64_t selectedValue() const;
  // Where the chosen button stands, in the scene.
  Vec2 selectedPoint() const;
  void select(std::size_t index);
  void setRepeatEnabled(bool enabled);
  // It follows the table balance, whoever writes it: a bet, a settlement, a refresh, a purchase or a prop.
  void setBalance(std::int64_t balance);
  // While held it keeps the balance it shows, as while a round's result is being revealed.
  void holdBalance(bool held) { held_ = held; }

 private:
  void update(base::Seconds elapsed) override;

  struct ChipButton {
    room::Node* node = nullptr;
    room::Label* label = nullptr;
    std::int64_t value = 0;
  };

  const Variant& variant_;
  std::array<ChipButton, 4> buttons_;
  room::Node& ring_;
  ui::UIButton& repeat_;
  room::Label* balance_ = nullptr;
  std::size_t selected_ = 0;
  std::int64_t shownBalance_ = -1;
  bool held_ = false;
};

}  // namespace dice
