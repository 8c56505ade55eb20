#pragma once

#include <array>
#include <cstdint>

#include "base/Time.h"

namespace support {
class World;
}

namespace soak {

// Compares the client's chips, gold and points with the servers'. They may differ while either side is changing, but
// not once both have stood still.
class BalanceWatch {
 public:
  // At a table it must outlast a round's wait for its settlement.
  static constexpr base::Seconds kQuiet = 15s, kQuietInRoom = 90s;

  explicit BalanceWatch(support::World& world) : world_(world) {}

  // Throws a Finding.
  void look();
  // News may have been lost, which the client cannot know. It is excused until it agrees again or enters the hall anew.
  void excuse() { excused_ = true; }
  // To be told of each new scene. A new hall learns the balances anew, whatever lobby it opens again: its login has
  // just brought them, or it asks for them.
  void sceneCame();
  // To be told of each new place. A lobby opened inside the hall asks for the balances as a new hall does; the hall
  // that shows itself again when such a lobby closes asks for nothing.
  void placeCame();
  // The client has been told a lie, which a new hall need not mend. It is excused until it agrees again.
  void misled() { misled_ = true; }
  // Each login's reply says whether it left the client a web address that leads anywhere. Without one no hall and no
  // refresh can fetch the balances, so they are excused until the next login.
  void loginLeftNoWebApi(bool left) { withoutWebApi_ = left; }
  bool awaitsAgreement() const { return differs_ && !excused_ && !misled_ && !withoutWebApi_; }

 private:
  using Balances = std::array<std::int64_t, 3>;

  support::World& world_;
  Balances client_{}, server_{};
  base::Seconds stillSince_{};
  bool differs_ = false, excused_ = false, misled_ = false, withoutWebApi_ = false;
  bool wasInRoom_ = false;
  int lostExitAt_ = 0;  // the table that may not have heard the player leave it, or 0
};

}  // namespace soak
