#pragma once

#include <string>

#include "base/Random.h"

namespace soak {

// Something to type: mostly what a field does not expect, and sometimes what it does.
std::string oddText(base::Random& random);

}  // namespace soak
