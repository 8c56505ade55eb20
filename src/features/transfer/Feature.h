#pragma once

namespace transfer {

// Sets the routes to the transfer popup and the agent desk.
void install();

}  // namespace transfer
