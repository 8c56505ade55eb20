#pragma once

#include <optional>

#include "room/seats/PlacedSeat.h"
#include "room/seats/Seats.h"
#include "rules/WinStreak.h"

namespace room {

class AnimManager;

// Each seat shows its player's win streak as a fire. With `kissFrom`, a player whose streak has just climbed to three
// or more first gets a kiss that flies from there.
void showStreaks(const SeatsOf<PlacedSeat>& seats, const rules::WinStreaks& streaks, AnimManager& effects,
                 std::optional<Vec2> kissFrom);

}  // namespace room
