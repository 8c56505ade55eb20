#pragma once

#include <string>

namespace platform {

enum class EditKey { Backspace, Delete, Left, Right, Home, End, Enter };

// Something the player or the system did to the window.
struct InputEvent {
  enum class Kind { Press, Move, Release, Cancel, Wheel, Back, Text, Key, Background, Foreground, Quit };

  Kind kind;
  float x = 0, y = 0;            // touches and Wheel: design units from the bottom left
  float wheel = 0;               // Wheel: notches, positive away from the player
  std::string text;              // Text: typed or pasted
  EditKey key = EditKey::Enter;  // Key
};

}  // namespace platform
