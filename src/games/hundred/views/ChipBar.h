#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>

#include "room/Types.h"
#include "rules/HundredLimits.h"

namespace hundred {

using room::Vec2;

// The five chip buttons at the bottom: the limits mask the larger ones, a ring marks the selected one. Add it at the
// scene's origin.
class ChipBar : public room::Node {
 public:
  explicit ChipBar(std::function<void(int button)> onChoose);

  // In the wire's units; a gold room's faces show gold.
  void setChips(std::span<const std::int64_t> values);
  void show(const rules::ChipChoice& choice);
  // Where a bet with the selected chip starts; the first button when none is selected.
  Vec2 selectedPoint() const;

 private:
  struct Button {
    room::Sprite* face = nullptr;
    room::Sprite* mask = nullptr;
  };

  std::array<Button, rules::kHundredChips> buttons_;
  room::Sprite& ring_;
  int selected_ = -1;
};

}  // namespace hundred
