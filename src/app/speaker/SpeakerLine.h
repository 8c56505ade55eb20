#pragma once

#include <string>

namespace app {

// One broadcast: who speaks, and what they say.
struct SpeakerLine {
  static constexpr std::size_t kMostCharacters = 200;  // that are drawn of either

  std::string title, msg;
};

}  // namespace app
