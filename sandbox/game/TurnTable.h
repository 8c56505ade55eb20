#pragma once

#include <functional>
#include <set>
#include <vector>

#include "sandbox/game/Table.h"

namespace sandbox {

// What the tables of turns share (Gaple, King, Dummy): a turn that a bot or a player on auto play takes after a
// moment's thought and a person within its time, after which auto play takes it for them.
class TurnTable : public Table {
 public:
  virtual bool isOnTurn(int uid) const = 0;
  bool isOnAutoPlay(int uid) const { return onAutoPlay_.contains(uid); }

 protected:
  TurnTable(const TableSetup& setup, Seating seating, int turnSeconds)
      : Table(setup, seating), turnSeconds_(turnSeconds) {}

  // The uid of the player whose turn it is.
  virtual int mover() const = 0;
  // Plays the mover's turn for them, as a bot or auto play would.
  virtual void moveForPlayer() = 0;

  void awaitMove();
  // The seconds of the turn that the login reply tells: what a person has left of it, a whole turn for a bot or for
  // auto play, whose move comes sooner.
  int secondsLeftOfTurn();
  void setAutoPlay(Player& player, bool on);
  // A client that logs in takes auto play to be off.
  void autoPlayOffOnLogin(const Player& player);
  void forgetAutoPlay(int uid) { onAutoPlay_.erase(uid); }
  void clearAutoPlay() { onAutoPlay_.clear(); }

  // A round's players are idle until they move themselves; at the next count-down those of them still on auto play
  // are stood up.
  void markIdle(int uid) { idleThisRound_.insert(uid); }
  void heardFrom(int uid) { idleThisRound_.erase(uid); }
  void standUpTheIdle();
  // Between rounds: stands up the idle and refreshes the seats, then, unless the table is deserted, counts down to
  // `deal`. False when it is deserted.
  bool countDownTo(int seconds, std::function<void()> deal);

  // The seated players' uids from the dealer on; a dealer who has gone is drawn again from them.
  std::vector<int> turnOrderFromDealer();
  int dealerUid() const { return dealerUid_; }
  void setDealer(int uid) { dealerUid_ = uid; }

 private:
  int turnSeconds_;
  int dealerUid_ = 0;
  std::set<int> onAutoPlay_, idleThisRound_;
};

}  // namespace sandbox
