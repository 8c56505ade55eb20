#pragma once

#include "base/Json.h"

namespace app {

// Adds what tells the payment commands which edition is paying: `gid`, and in one edition `fgid`.
void addPayingEdition(base::Json& param);

}  // namespace app
