#pragma once

#include <map>
#include <string>
#include <string_view>

#include "ui/NumberImage.h"

namespace room {

// A slot machine's digit set: the pattern's %s takes each digit, and each further character the name it is given, such
// as "d" for the comma.
ui::NumberImage::Glyphs slotDigits(std::string_view pattern, const std::map<char, std::string_view>& others);

}  // namespace room
