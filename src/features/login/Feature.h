#pragma once

namespace login {

// Sets the route to the login scene.
void install();

}  // namespace login
