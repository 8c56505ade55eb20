#pragma once

#include "core/Event.h"

namespace ui {

// A message box has left the screen.
inline constexpr poker::Event<> EVT_SHARE_INPUT_STATE{"EVT_SHARE_INPUT_STATE"};

}  // namespace ui
