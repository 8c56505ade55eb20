#pragma once

#include "base/Time.h"
#include "games/king/Types.h"

// The constants of the King table.
namespace king::GapleConst {

inline constexpr int UserNum = 5;
// Five dealt and one drawn; a hand never holds more.
inline constexpr int kHandSlots = 6;
// One rank at a time, so a discard has at most four cards.
inline constexpr int kMostDiscarded = 4;
inline constexpr int kFullDeck = 52;

// Between the deals of two players that follow each other, and the flight of every card.
inline constexpr base::Seconds DISCARD_TIME = 0.13s, DISCARD_TIME_X = 0.26s;
inline constexpr float TABLE_SCALE = 0.84f;  // of the hands shown at the result
inline constexpr float MOVE_Y = 20;          // a selected card stands this much above the row

}  // namespace king::GapleConst
