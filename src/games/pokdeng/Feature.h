#pragma once

namespace pokdeng {

// Adds Pok Deng, for chips and gold, to the game catalogue.
void install();

}  // namespace pokdeng
