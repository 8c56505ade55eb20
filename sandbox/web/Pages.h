#pragma once

#include <cstddef>
#include <string_view>

#include "base/Json.h"

namespace sandbox {

// Page `page` (from 1) of a list as {nextpage, <key>: rows}; `nextpage` is 0 on the last.
base::Json pageOf(const base::Json& param, std::string_view key, const base::Json::Array& all,
                  std::size_t pageLength = 10);

}  // namespace sandbox
