#pragma once

namespace smallslot {

// Lets the rooms that leave a place for it add the small slot drawer.
void install();

}  // namespace smallslot
