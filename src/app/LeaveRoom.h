#pragma once

namespace app {

class BaseScene;

enum class LeaveBy { menu, backKey, unasked };

// Takes the player from the table to the hall by the rules of its game's record, asking first where those say so.
void leaveRoom(BaseScene& room, LeaveBy way);

}  // namespace app
