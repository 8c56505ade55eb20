#include "main/Features.h"

#include "features/login/Feature.h"

namespace parlor {

void installFeatures() { login::install(); }

}  // namespace parlor
