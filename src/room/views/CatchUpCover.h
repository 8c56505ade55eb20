#pragma once

#include "room/Types.h"

namespace room {

// Covers the table when the app comes back from the background, with the busy spinner, until the packets that came
// meanwhile have been played; so the table as it was when the app left is never shown again, and no touch lands on
// it while it catches up.
class CatchUpCover : public Node {
 public:
  // A catch-up that has been quiet for this long is over; one that goes on for longer is shown as it plays.
  static constexpr base::Seconds kSettled = 0.3s, kPatience = 5s;

  CatchUpCover();

  // A table that was left while away waits for its login reply first.
  void show(bool awaitsLogin);
  void loggedIn() { awaitsLogin_ = false; }
  // Each frame while it shows: whether packets still wait to be played.
  void pace(bool backlog);

 private:
  void hide();

  base::Lifetime showing_{presence()};
  base::Seconds quietSince_{};
  bool quiet_ = false, awaitsLogin_ = false;
};

}  // namespace room
