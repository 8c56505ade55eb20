#pragma once

#include <string_view>

#include "ui/Types.h"

namespace ui {
class UIButton;
}

namespace lobby {

// The base of every lobby: a layer over the hall, with a back button. Making one names the current place.
class BaseLayer : public ui::Node {
 protected:
  explicit BaseLayer(std::string_view place);

  ui::UIButton& backButton() { return backBtn_; }
  // Lets the scene finish a room visit that the player has just come back from.
  static void outRoomLogic();

 private:
  ui::UIButton& backBtn_;
};

}  // namespace lobby
