#pragma once

#include "room/Types.h"
#include "room/seats/SeatRotation.h"

// The names that every part of the hold'em room uses.
namespace texas {

using room::Color;
using room::Label;
using room::Node;
using room::Picture;
using room::Place;
using room::Ref;
using room::Size;
using room::Sprite;
using room::Touch;
using room::Vec2;
namespace anchors = engine::anchors;

inline constexpr int UserNum = 9;
inline constexpr Place kOwnPlace{5};

enum class Motion { animated, instant };

}  // namespace texas
