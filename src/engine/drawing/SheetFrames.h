#pragma once

#include <map>
#include <string>

#include "engine/Picture.h"

namespace engine {

// The content of a loaded sheet.
struct SheetFrames {
  std::map<std::string, Picture, std::less<>> byName;
};

}  // namespace engine
