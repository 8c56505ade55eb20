#pragma once

namespace dummy {

// Adds Dummy, for chips and for gold, to the games of the app.
void install();

}  // namespace dummy
