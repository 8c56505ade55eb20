#pragma once

#include <array>
#include <cstdint>
#include <vector>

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
  void excuse();
  // To be told of each new scene. A new hall learns the balances anew, whatever lobby it opens again: the first after a
  // login relies on the login's reply, and each later one asks for them.
  void sceneCame();
  // To be told of each new place. A lobby opened inside the hall ends the excuses as a new hall does, in the step in
  // which it asks for the balances: most do on entry, the gold lobby once its entrance has played, so one closed sooner
  // ends none. The hall that shows itself again when such a lobby closes asks for nothing.
  void placeCame();
  // The client has been told a lie. It is excused until it agrees again, or until it enters a hall or a lobby that
  // learns the balances from an answer sent after the last lie: a login's, or one that the entry asks for itself.
  void misled();
  // The reply to the web request just sent lies. The client is misled from now on, but hears the lie only once the
  // reply reaches it or the request ends without one: until then no hall or lobby ends the excuse, and after it only
  // one that learns the balances from an answer sent later.
  void misledByTheReply();
  // Each reply that signs the player in, as it is sent, and whether it left the client a web address that leads
  // anywhere. Without one no hall and no refresh can fetch the balances, so each change on the servers is excused, and
  // what a new hall would end stays excused until the next login.
  void loggedIn(bool leftNoWebApi);
  bool awaitsAgreement() const { return differs_ && !excused_ && !misled_; }

 private:
  using Balances = std::array<std::int64_t, 3>;

  // A hall or a lobby has come, which learns the balances from an answer sent after the last lie or not.
  void enteredHall(bool learnsAfterTheLies);
  // Ends the excuses if the lobby asked for the balances in the step just ended, before that step's own excuses.
  void heedTheLobby();
  // A lying reply that has reached the client since the last look counts as a lie told now.
  void hearTheLies();

  support::World& world_;
  Balances client_{}, server_{};
  base::Seconds stillSince_{};
  bool differs_ = false, excused_ = false, misled_ = false, withoutWebApi_ = false;
  bool wasInRoom_ = false;
  bool lobbyToAsk_ = false;  // a lobby is open that has not asked for the balances yet
  int ownRecordsAsked_ = 0;  // the client's requests for its own record, up to the last look
  // Counts of the web requests sent: up to the last lie, the last login that signed the player in, and the last look.
  std::size_t liedAt_ = 0, loggedInAt_ = 0, lookedAt_ = 0;
  int hallsSinceLogin_ = 1;  // hall and lobby scenes; before the first login that the watch is told of, some
  int lostExitAt_ = 0;       // the table that may not have heard the player leave it, or 0
  std::vector<std::size_t> liesOnTheWay_;  // the requests whose lying replies have not reached the client yet
};

}  // namespace soak
