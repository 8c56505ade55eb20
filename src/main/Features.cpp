#include "main/Features.h"

#include "features/hall/Feature.h"
#include "features/login/Feature.h"

namespace parlor {

void installFeatures() {
  hall::install();
  login::install();
}

}  // namespace parlor
