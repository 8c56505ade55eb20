#pragma once

#include <functional>

#include "room/Types.h"

namespace room {

// Covers the table, with the busy spinner, while the server finds another. It lifts itself when no answer comes.
class ChangeTableMask : public Node {
 public:
  ChangeTableMask();

  // The request goes out a moment later, once the old table is out of sight. `lifted` is called when the cover goes,
  // whatever takes it away.
  void show(std::function<void()> request, std::function<void()> lifted = {});
  void hide();

 private:
  base::Lifetime showing_{presence()};
  std::function<void()> lifted_;
};

}  // namespace room
