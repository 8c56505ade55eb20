#pragma once

#include <cstdint>

#include "room/betting/Hand.h"
#include "room/flows/Flow.h"

namespace room {
class Seats;
class TurnClock;
}  // namespace room

namespace room::betting {

class FeltChips;
class PreAction;

// What a game shows of the betting beside the seats and the felt: its bars, and the marks of a move at a seat.
class BettingTable {
 public:
  virtual ~BettingTable() = default;

  virtual void showActionBar(const Turn& turn) = 0;
  virtual void hideActionBar() = 0;
  // While another player acts, for laying the own answer ready.
  virtual void showPreActions(std::int64_t toCall, std::int64_t stack) = 0;
  virtual void hidePreActions() = 0;
  virtual const PreAction& readyAnswer() const = 0;
  // A player's move has been made, or their turn has come.
  virtual void showStatus(int uid, Status status) = 0;
  virtual void onTurnStarted(int uid) = 0;
  // The betting round is over, or the betting altogether: nobody is to act.
  virtual void onTurnsOver() {}
};

// Turns the betting messages of a hand (turns, moves, the end of a street) into its Hand and into calls on the seats,
// the turn clock, the felt and the game's table. The server decides everything.
class BettingFlow : public Flow {
 public:
  BettingFlow(Hand& hand, Seats& seats, FeltChips& felt, TurnClock& clock, BettingTable& table);

  void addRoutes(PacketRoutes& routes) override;
  // Also for the turn that a login reply says is running.
  void startTurn(const Turn& turn);
  // The own turn again, after a refusal or a redraw.
  void showActionBar();
  // No turn runs any more: the rings stop and the bars go.
  void endBetting();

 private:
  void answerOwnTurn();
  void onActionReply(const protocol::betting::ActionReply& reply);
  void onActed(const protocol::betting::Acted& acted);
  void onRoundEnd(const protocol::betting::RoundEnd& end);
  void showMove(int uid, int ptype, std::int64_t added, std::int64_t stack, std::int64_t bet);

  Hand& hand_;
  Seats& seats_;
  FeltChips& felt_;
  TurnClock& clock_;
  BettingTable& table_;
};

}  // namespace room::betting
