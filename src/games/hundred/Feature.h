#pragma once

namespace hundred {

// Adds Hundred, for chips and gold, to the game catalogue.
void install();

}  // namespace hundred
