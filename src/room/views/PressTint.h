#pragma once

#include <functional>

#include "room/Types.h"

namespace room {

// Makes a node of scale 1 tappable: it greys and shrinks a little under the finger, and clicks.
void onTapWithTint(Node& node, std::function<void()> onTap);

}  // namespace room
