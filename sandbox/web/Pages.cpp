/*
 * Cuts one page out of a list, with both bounds clamped to its size: of 23 rows at 10 a page, page
 * 3 holds the last three and page 4 is empty.
 */
#include "sandbox/web/Pages.h"

#include <algorithm>

namespace sandbox {

base::Json pageOf(const base::Json& param, std::string_view key, const base::Json::Array& all, std::size_t pageLength) {
  const auto page = static_cast<std::size_t>(std::max(param["page"].asInt(), 1));
  const std::size_t end = std::min(page * pageLength, all.size()), start = std::min((page - 1) * pageLength, end);
  return base::Json{{"nextpage", end < all.size() ? page + 1 : 0}}.set(
      key, base::Json::Array(all.begin() + start, all.begin() + end));
}

}  // namespace sandbox
