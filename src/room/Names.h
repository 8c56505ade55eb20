#pragma once

#include "room/Types.h"
#include "room/seats/SeatRotation.h"

// The names of the room floor that every game's folder uses. A game brings them in once, in its own names header,
// with `using namespace room::names;`.
namespace room::names {

using room::Color;
using room::Label;
using room::Motion;
using room::NineSlice;
using room::Node;
using room::Picture;
using room::Place;
using room::Rect;
using room::Ref;
using room::Seat;
using room::Size;
using room::Sprite;
using room::Touch;
using room::Vec2;
namespace anchors = engine::anchors;

}  // namespace room::names
