#pragma once

namespace texas {

// Adds hold'em to the game catalogue.
void install();

}  // namespace texas
