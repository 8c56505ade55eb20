#pragma once

#include <cstddef>

#include "games/pokdeng/Types.h"

// Where things lie on the table, on the scene. Place 0 is the dealer's at the top, then clockwise from the top right
// to the top left, the own seat at place 4.
namespace pokdeng::RoomViewPosition {

Vec2 SeatPosition(Place place);
// Where a seat's stake rests, chip k standing 5 × k higher.
Vec2 MoveCoinBeigin(Place place);
// From the seat: the stake's plate, its left edge 17 left of the point and its amount from 16 right of it.
Vec2 CoinPosition(Place place);
// From the seat: the first card of another player's hand, face down, and the first card shown.
Vec2 CardPosition(Place place);
Vec2 ShowCardPosition(Place place);
float ShowCardRotation(std::size_t card);  // from 0
// The turn light aimed at a place.
float LightAngle(Place place);
float Lightscale(Place place);
// The bet bar's four chip buttons and three operation buttons, from 0.
Vec2 AddCoinPosition(std::size_t button);
Vec2 OperBtnPosition(std::size_t button);

Vec2 deck();
Vec2 pot();
Vec2 fromCentre(Vec2 offset);
// x from the centre, y from the bottom.
Vec2 fromBottomCentre(Vec2 offset);

}  // namespace pokdeng::RoomViewPosition
