#pragma once

#include <string_view>

namespace ui {

// Of the text on one line, in the regular weight.
float textWidth(std::string_view text, float fontSize);

}  // namespace ui
