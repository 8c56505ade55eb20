#pragma once

namespace room {

// Sets the routes to what the rooms' own floor opens for the scenes below it.
void install();

}  // namespace room
