#pragma once

#include "games/texas/Types.h"

// Where things lie on the table, on the scene. Places run clockwise from 1 at the top right.
namespace texas::RoomViewPosition {

inline constexpr std::size_t kPots = 9;

Vec2 SeatPosition(Place place);
Vec2 BetPosition(Place place);
Vec2 BankerPosition(Place place);
Vec2 PotPosition(std::size_t pot);  // from 0
Vec2 deck();

Vec2 fromCentre(Vec2 offset);
Vec2 fromTopCentre(Vec2 offset);
Vec2 fromBottomRight(Vec2 offset);

}  // namespace texas::RoomViewPosition
