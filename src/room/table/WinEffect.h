#pragma once

#include "room/Types.h"

namespace room {

// The stars, the light and the "winner" badge over a seat that takes a pot. It plays once and removes itself.
class WinEffect : public Node {
 public:
  WinEffect();
};

}  // namespace room
