#pragma once

namespace slot {

// Lets the hall's slot icon open the five-reel slot.
void install();

}  // namespace slot
