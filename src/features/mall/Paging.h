#pragma once

#include "app/net/PageCall.h"

namespace mall {

// No list of a mall goes further.
inline constexpr int kLastPage = 5;

}  // namespace mall
