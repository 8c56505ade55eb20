#pragma once

#include "engine/Sprite.h"
#include "ui/Types.h"

namespace app {

// The player's chips on a plate whose coin carries a plus sign, as the hall and the lobbies show them.
class ChipPlate : public ui::Sprite {
 public:
  explicit ChipPlate(ui::Color textColor);

  void updateChips();

 private:
  ui::Label& chips_;
};

}  // namespace app
