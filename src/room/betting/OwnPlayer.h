#pragma once

#include <cstdint>

#include "room/betting/Move.h"

namespace room {
class Seats;
}

// The player's own part at a betting table, for the action bar and the controller alike.
namespace room::betting {

// Read it when it is needed: a tip, a prop or a spin changes it in the middle of a turn.
std::int64_t ownStack(const room::Seats& seats);
void send(Move move);

}  // namespace room::betting
