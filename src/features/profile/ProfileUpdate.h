#pragma once

#include "app/net/WebApi.h"

namespace profile {

// Asks the server to change one of name, gender and icon. Its answer goes into the player's record and onto the bus,
// whether or not the profile is still open.
app::WebCall postModfied(const base::Json& field, const app::TimeoutFlag& timeouts);

}  // namespace profile
