#pragma once

namespace profile {

// Sets the route to the player's own profile.
void install();

}  // namespace profile
