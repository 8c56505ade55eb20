#pragma once

namespace login {

// Fixes the edition id and the server channel from the application identifier and the app version.
void initPlaform();

}  // namespace login
