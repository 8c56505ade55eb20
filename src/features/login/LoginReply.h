#pragma once

#include "base/Json.h"

namespace login {

// Makes the player of a successful login reply's `info` the signed-in one: the record, the web API, and what the next
// automatic sign-in needs.
void adoptAccount(const base::Json& info);

}  // namespace login
