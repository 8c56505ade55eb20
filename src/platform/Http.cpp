/*
 * Finds a header by comparing lower-cased names; the view returned points into the given headers
 * and lives no longer than they do.
 */
#include "platform/Http.h"

#include "base/Text.h"

namespace platform {

std::string_view findHeader(const HttpHeaders& headers, std::string_view name) {
  const auto wanted = base::toLower(name);
  for (const auto& [key, value] : headers) {
    if (base::toLower(key) == wanted) return value;
  }
  return {};
}

}  // namespace platform
