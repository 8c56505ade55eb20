#pragma once

#include "base/Json.h"
#include "ui/Panel.h"

namespace social {

// A player's picture over the whole screen, opened from their card.
class UserHeader : public ui::Panel {
 public:
  explicit UserHeader(const base::Json& record);

 private:
  void place(const engine::Picture& picture);

  ui::Sprite& picture_;
};

}  // namespace social
