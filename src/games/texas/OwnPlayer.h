#pragma once

#include <cstdint>

#include "games/texas/model/Move.h"

namespace room {
class Seats;
}

// The player's own part at the table, for the action bar and the controller alike.
namespace texas {

// Read it when it is needed: a tip, a prop or a spin changes it in the middle of a turn.
std::int64_t ownStack(const room::Seats& seats);
void send(Move move);

}  // namespace texas
