#pragma once

#include <cstdint>

#include "room/seats/SeatLook.h"

namespace room {

// The plate on which a seat shows its amount, anchored at its centre.
class AmountPlate : public Node {
 public:
  AmountPlate();

  void setLook(const SeatLook::Plate& look);
  void setAmount(std::int64_t amount);  // a negative one shows as 0
  void setTextColor(Color color);       // until the next setLook
  // On the scene: where chips fly from and to.
  Vec2 coinPoint() const;

  std::string shownText() const override;

 private:
  NineSlice& plate_;
  Sprite& coin_;
  Sprite& plus_;
  Label& text_;
};

}  // namespace room
