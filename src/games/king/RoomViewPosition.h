#pragma once

#include "games/king/GapleConst.h"
#include "room/seats/SeatRotation.h"

// The fixed points of the table. The places run clockwise from the top right: 1 and 2 on the right, 3 the own seat at
// the bottom, 4 and 5 on the left.
namespace king {

inline constexpr room::Place kOwnPlace{3};

// The way from a seat towards the table's middle: 1 to the right, -1 to the left, 0 from the bottom.
constexpr int inward(room::Place place) { return place < kOwnPlace ? -1 : place > kOwnPlace ? 1 : 0; }

Vec2 SeatPosition(room::Place place);
Vec2 BankerPosition(room::Place place);
Vec2 HandCardPosition(room::Place place);
// Of the own hand, from 0 to five.
Vec2 PokerPosition(int slot);
// Where the deck lies; dealt and drawn cards leave it.
Vec2 deckPosition();

}  // namespace king
