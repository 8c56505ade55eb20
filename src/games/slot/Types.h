#pragma once

#include "room/Types.h"

// The engine's names that the machine's views use.
namespace slot {

using room::Color, room::Label, room::Node, room::Picture, room::Ref, room::Size, room::Sprite, room::Touch, room::Vec2;
namespace anchors = engine::anchors;

}  // namespace slot
