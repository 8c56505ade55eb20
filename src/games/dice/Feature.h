#pragma once

// Hi-Lo, its gold tables and fish-prawn-crab.
namespace dice {

void install();

}  // namespace dice
