#pragma once

namespace king {

// Adds King to the games of the app.
void install();

}  // namespace king
