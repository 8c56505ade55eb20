#pragma once

#include "support/soak/Soak.h"

namespace hostile {

// Both play bouts of lies with a random player, who must then be able to get to a hall with nothing over it. The same
// options give the same run.

// The game server lies, at a table of each game in turn, gold variants included, and then in the hall. The run lasts
// for at least one such round.
soak::Report runRooms(const soak::Options& options);
// The web host lies, wherever the player goes.
soak::Report runWeb(const soak::Options& options);

}  // namespace hostile
