#pragma once

#include "base/Json.h"
#include "engine/Sheet.h"

namespace ui::creator {

// Cuts the `spriteFrames` of a scene description from their textures, as a loaded sheet.
engine::Sheet loadFrames(const base::Json& spriteFrames);

}  // namespace ui::creator
