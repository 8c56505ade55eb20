#pragma once

#include <algorithm>

#include "base/Json.h"

namespace sandbox {

// The log with the entry at its head, cut to the newest `kept` entries.
inline base::Json withNewest(const base::Json& log, base::Json entry, std::size_t kept) {
  base::Json::Array entries = log.items();
  entries.insert(entries.begin(), std::move(entry));
  entries.resize(std::min(entries.size(), kept));
  return entries;
}

}  // namespace sandbox
