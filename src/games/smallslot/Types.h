#pragma once

#include "room/Types.h"

// The engine's names that the drawer's views use.
namespace smallslot {

using room::Color;
using room::Label;
using room::Node;
using room::Picture;
using room::Ref;
using room::Size;
using room::Sprite;
using room::Touch;
using room::Vec2;
namespace anchors = engine::anchors;

}  // namespace smallslot
