/*
 * Checks the characters first and then the pieces between slashes, so "a..b" passes and "a/../b"
 * does not.
 */
#include "base/Path.h"

#include <algorithm>

#include "base/Text.h"

namespace base {

bool staysInside(std::string_view relativePath) {
  const auto forbidden = [](unsigned char c) { return c < ' ' || c == 0x7F || c == '\\' || c == ':'; };
  return !relativePath.starts_with('/') && std::ranges::none_of(relativePath, forbidden) &&
         std::ranges::count(split(relativePath, "/"), "..") == 0;
}

}  // namespace base
