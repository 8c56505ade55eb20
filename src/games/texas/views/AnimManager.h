#pragma once

#include <cstdint>

#include "games/texas/Types.h"
#include "room/table/DealerTips.h"

namespace texas {

// Flies a tip to the dealer as one chip with its amount on it.
class AnimManager : public room::DealerTips {
 public:
  static constexpr std::string_view kSheet = "image/diceyxxroom/chips.sheet";

  AnimManager(room::DealerFigure& dealer, room::AnimManager& effects);

  void playSendChipAnimation(std::optional<Vec2> from, std::int64_t amount);
};

}  // namespace texas
