#pragma once

#include <string_view>

namespace poker {

// Names an event of the bus and says what it carries:
//   inline constexpr Event<int> EVT_LEVEL_UP{"EVT_LEVEL_UP"};
template <class Payload = void>
struct Event {
  std::string_view name;
};

}  // namespace poker
