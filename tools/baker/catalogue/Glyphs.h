#pragma once

#include <vector>

#include "baker/Basics.h"

namespace baker {

// Turns an entry with "glyphs" into one ordinary entry for each character of the set.
std::vector<Json> glyphEntries(const Json& set);

}  // namespace baker
