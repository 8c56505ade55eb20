#pragma once

namespace gaple {

// Adds Gaple to the game catalogue.
void install();

}  // namespace gaple
