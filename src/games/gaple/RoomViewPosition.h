#pragma once

#include "games/gaple/Types.h"
#include "room/seats/SeatRotation.h"

// The fixed points of the table. The places run clockwise: 1 top right, 2 bottom right, 3 the own seat, 4 top left.
namespace gaple {

inline constexpr int UserNum = 4, kHandSize = 7;
inline constexpr room::Place kOwnPlace{3};

// The way from a seat towards the table's middle: 1 to the right, -1 to the left.
constexpr int inward(room::Place place) { return place < kOwnPlace ? -1 : 1; }

Vec2 SeatPosition(room::Place place);
Vec2 BankerPosition(room::Place place);
Vec2 HandCardPosition(room::Place place);
Vec2 PokerPosition(int slot);  // of the own hand, from 0

Vec2 potPosition();
Vec2 potCoinPosition();
Vec2 dealPilePosition();

}  // namespace gaple
