#pragma once

#include "engine/Services.h"

namespace app {

// Wider than 16:9. Some rooms then keep their side seats at fixed distances from the centre instead of the edges.
inline bool CONFIG_ISLARGE_WIDTH() { return engine::services().screen.width > engine::kDesignWidth; }

}  // namespace app
