#pragma once

#include <cstdint>

#include "room/seats/SeatLook.h"

namespace room {

// The plate on which a seat shows its amount, anchored at its centre.
class AmountPlate : public Node {
 public:
  AmountPlate();

  void setLook(const SeatLook::Plate& look);
  void setAmount(std::int64_t amount);
  // Red on a light plate, until the next setLook.
  void setAllIn(bool allIn);
  // On the scene: where chips fly from and to.
  Vec2 coinPoint() const;

  std::string shownText() const override;

 private:
  SeatLook::Plate look_;
  NineSlice& plate_;
  Sprite& coin_;
  Sprite& plus_;
  Label& text_;
};

}  // namespace room
