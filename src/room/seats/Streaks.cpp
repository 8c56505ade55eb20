/*
 * Sets each seated player's fire from the win streaks; a player without a streak is skipped.
 */
#include "room/seats/Streaks.h"

#include "room/anim/AnimManager.h"

namespace room {
namespace {

constexpr int kCelebratedFrom = 3, kKiss = 1;

}  // namespace

void showStreaks(const SeatsOf<PlacedSeat>& seats, const rules::WinStreaks& streaks, AnimManager& effects,
                 std::optional<Vec2> kissFrom) {
  for (const SeatedPlayer& player : seats.players()) {
    PlacedSeat* seat = seats.viewOf(player.uid);
    if (!seat || !streaks.has(player.uid)) continue;
    const int level = streaks.of(player.uid);
    // Compared before showFire updates the seat, so a streak of 4 that is already shown brings no
    // second kiss.
    if (kissFrom && level >= kCelebratedFrom && seat->fireLevel() < level) {
      effects.playHddj(*kissFrom, seat->pointAt(), kKiss);
    }
    seat->showFire(level);
  }
}

}  // namespace room
