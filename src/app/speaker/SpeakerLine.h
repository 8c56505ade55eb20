#pragma once

#include <string>
#include <string_view>

#include "base/Utf8.h"

namespace app {

// One broadcast: who speaks, and what they say.
struct SpeakerLine {
  static constexpr std::size_t kMostCharacters = 200;  // that are drawn of either
  static constexpr std::size_t kMostBytes = kMostCharacters * 4;

  // A line that others wrote, cut to what can be drawn of it before it waits its turn.
  static SpeakerLine cut(std::string_view title, std::string_view msg) {
    return {std::string(base::utf8::firstBytes(title, kMostBytes)),
            std::string(base::utf8::firstBytes(msg, kMostBytes))};
  }

  std::string title, msg;
};

}  // namespace app
