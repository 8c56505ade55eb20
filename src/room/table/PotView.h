#pragma once

#include <cstdint>

#include "room/Types.h"
#include "room/table/BetPlate.h"

namespace ui {
class NumberImage;
}

namespace room {

// How the amount of a pot is drawn: in glyphs on a picture of its own, with a coin beside it, or, without a picture,
// on the dark strip of a bet.
struct PotLook {
  std::string_view plate, coin, digits;
  Vec2 coinAt;
  float largest = 1, widest = 0;  // the glyphs shrink to fit within the widest
  BetPlate::Options strip;
};

// The amount of a pot on the felt. On a strip it hides while the pot is empty; on a plate it reads 0.
class PotView : public Node {
 public:
  explicit PotView(const PotLook& look);

  void setAmount(std::int64_t amount);

 private:
  PotLook look_;
  BetPlate* strip_ = nullptr;
  ui::NumberImage* digits_ = nullptr;
};

}  // namespace room
