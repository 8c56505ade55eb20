#pragma once

#include "room/Names.h"

// The names that every part of the Pok Deng room uses.
namespace pokdeng {

using namespace room::names;

inline constexpr int kChipGame = 300;
// Seven players and the dealer. The dealer is drawn at the top, the own seat at the bottom.
inline constexpr int kSeats = 8;
inline constexpr Place kDealerPlace{0}, kOwnPlace{4};

}  // namespace pokdeng
