#pragma once

#include <functional>

#include "room/Types.h"

namespace room {

// Covers the table, with the busy spinner, while the server finds another. It lifts itself when no answer comes.
class ChangeTableMask : public Node {
 public:
  ChangeTableMask();

  // The request goes out a moment later, once the old table is out of sight.
  void show(std::function<void()> request);
  void hide();

 private:
  base::Lifetime showing_{presence()};
};

}  // namespace room
