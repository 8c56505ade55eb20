#pragma once

namespace app {

class BaseScene;

enum class LeaveBy { menu, backKey, unasked };

// The name of the popup that asks whether to leave a hand that is being played.
inline constexpr const char* kLeaveQuestion = "leave.question";

// Takes the player from the table to the hall by the rules of its game's record, asking first where those say so.
void leaveRoom(BaseScene& room, LeaveBy way);

}  // namespace app
