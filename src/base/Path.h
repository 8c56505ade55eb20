#pragma once

#include <string_view>

namespace base {

// Whether a path from outside, joined to a folder, names something inside that folder: it is relative and has no
// "..", backslash, colon or control character. The empty path is the folder itself.
bool staysInside(std::string_view relativePath);

}  // namespace base
