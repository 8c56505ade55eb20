#pragma once

#include "base/Json.h"

namespace poker {

// A copy fit for a log: members named like tokens, signatures and passwords read "***", at any depth and also inside
// texts that hold JSON.
base::Json maskSecrets(const base::Json& value);

}  // namespace poker
