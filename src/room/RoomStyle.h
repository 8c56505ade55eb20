#pragma once

#include <string_view>

namespace room {

// The Dummy room has its own look for the menu, the chat and the tasks.
enum class RoomSkin { common, dummy };

// What the menu's second row is called.
enum class RulesRow { rules, cardTypes };

struct MenuOptions {
  RoomSkin skin = RoomSkin::common;
  RulesRow rulesRow = RulesRow::rules;
  std::string_view music;  // what its switch starts, where that is not the room's own
};

}  // namespace room
