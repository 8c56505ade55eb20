#pragma once

namespace parlor {

// Has every feature set its routes and every game add its record to the catalogue.
void installFeatures();

}  // namespace parlor
