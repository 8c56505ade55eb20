#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "protocol/messages/Dice.h"
#include "rules/DiceAreas.h"

namespace dice {

// An amount from outside, kept within what sums and doublings of it can hold.
std::int64_t saneAmount(std::int64_t amount);
// A sum that stops at the largest amount instead of overflowing.
std::int64_t addSane(std::int64_t sum, std::int64_t amount);
// The settlement with every stake and payout made sane.
protocol::dice::GameEnd saneEnd(protocol::dice::GameEnd end);

// One confirmed bet, in the table's currency as the wire has it.
struct PlacedBet {
  int uid = 0;
  rules::dice::Bet bet;
  std::int64_t money = 0;
};

// The round as the server last told it: whether bets are taken, every stake on the areas, the own bets of this round
// and of the last. Views draw it; only packets change it.
class TableModel {
 public:
  enum class State { waiting = 3, shaking = 1, betting = 2 };

  // A login reply rebuilds everything: nothing of what was shown before counts.
  void restore(const protocol::dice::LoginReply& reply, int ownUid);
  void startRound();
  // The own bets of the round just ended become the ones a repeat places, if there were any.
  void openBetting();
  void closeBetting();
  void addBet(PlacedBet placed, int ownUid);
  // The server refused an own bet as over this round's limit.
  void reachLimit() { limitReached_ = true; }
  void repeatSent() { repeatable_ = false; }

  State state() const { return state_; }
  bool isBettingOpen() const { return state_ == State::betting; }
  bool isLimitReached() const { return limitReached_; }
  bool isRepeatable() const { return repeatable_ && state_ == State::betting; }
  const std::vector<PlacedBet>& bets() const { return bets_; }  // this round's, in order
  std::int64_t ownStakeOn(rules::dice::Bet bet) const;
  std::int64_t stakeOn(rules::dice::Bet bet) const;  // everyone's
  std::int64_t ownStake() const;

 private:
  State state_ = State::waiting;
  std::vector<PlacedBet> bets_;
  std::vector<PlacedBet> ownBets_, lastOwnBets_;
  bool limitReached_ = false, repeatable_ = false;
};

}  // namespace dice
