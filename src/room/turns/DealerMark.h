#pragma once

#include "engine/Sprite.h"
#include "room/Types.h"

namespace room {

// The button that lies beside the dealer's seat. It starts hidden, above the table's centre.
class DealerMark : public Sprite {
 public:
  DealerMark();

  void showBanker(Vec2 at);
  void hideBanker();
};

}  // namespace room
