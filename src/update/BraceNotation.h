#pragma once

#include <string_view>

#include "base/Json.h"

namespace update {

// Reads `return { name = value, ... }` as data; values are quoted texts, numbers and nested groups. A group of named
// fields gives an object, any other an array. Null when the text is anything else.
base::Json parseBraceNotation(std::string_view text);

}  // namespace update
