#pragma once

#include "room/Types.h"

// The effects round a seat that Gaple and King share. Each removes itself from the layer.
namespace room {

// Four arrows point at a seat that has just been taken.
void playSeatMove(Node& layer, Vec2 seat);
void winAnim(Node& layer, Vec2 seat);
void playParticles(Node& layer, std::string_view effect, Vec2 at);

}  // namespace room
