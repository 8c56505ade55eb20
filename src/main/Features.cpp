#include "main/Features.h"

namespace parlor {

void installFeatures() {}

}  // namespace parlor
