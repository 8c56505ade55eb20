#pragma once

#include "room/Types.h"

// The effects round a seat that Gaple and King share. Each removes itself from the layer.
namespace room {

// Four arrows point at a seat that has just been taken: from `reach` away they move 20 px in, twice.
inline constexpr float kSeatArrowsReach = 90;
void playSeatMove(Node& layer, Vec2 seat, float reach = kSeatArrowsReach);
void winAnim(Node& layer, Vec2 seat);
void playParticles(Node& layer, std::string_view effect, Vec2 at);

}  // namespace room
