#pragma once

#include "base/Time.h"

namespace app {

class BaseScene;

enum class LeaveBy { menu, backKey, unasked };

// The name of the popup that asks whether to leave a hand that is being played.
inline constexpr const char* kLeaveQuestion = "leave.question";

// A room that waits for the exit reply lets go after this long without one: a server that has lost the player's
// seat would leave them at the table for good.
inline constexpr base::Seconds kExitReplyWait = 5s;

// Takes the player from the table to the hall by the rules of its game's record, asking first where those say so.
void leaveRoom(BaseScene& room, LeaveBy way);

}  // namespace app
