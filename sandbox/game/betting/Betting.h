#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "protocol/messages/Betting.h"
#include "sandbox/Account.h"

namespace sandbox {

// A player dealt into a hand. The stack is the account's balance, from which every bet is taken as it is made.
struct Contender {
  Account* account;
  std::int64_t* stack;
  int seat;
  std::int64_t bet = 0;    // in this street
  std::int64_t total = 0;  // in this hand
  std::int64_t won = 0;
  bool folded = false, allIn = false;
  bool acted = false;  // since the last full raise

  int uid() const { return account->uid; }
  bool canAct() const { return !folded && !allIn; }
};

// Turns the contenders, in seat order, so that they run from the new dealer's left round to the dealer, and returns the
// new dealer's seat: the first seat at or after `from`, wrapping round.
int rotateToDealer(std::vector<Contender>& contenders, int from);

struct Move {
  int ptype = protocol::betting::kCall;
  std::int64_t money = 0;  // what a raise adds to the bet
};

// The money of one no-limit hand: who may bet what, side pots, and their division. It knows neither cards nor time.
class Betting {
 public:
  struct Pot {
    std::int64_t money = 0;
    std::vector<int> seats;  // who may win it
    bool uncalled = false;
  };
  // Above 0 when the first has the better hand, 0 for a tie.
  using Comparison = std::function<int(const Contender&, const Contender&)>;

  // `contenders` go round the table from the dealer's left.
  Betting(std::vector<Contender> contenders, std::int64_t smallestBet);

  const std::vector<Contender>& contenders() const { return contenders_; }
  Contender* at(int seat);
  Contender* of(int uid);
  int unfolded() const;
  const std::vector<Pot>& pots() const { return pots_; }
  std::vector<std::int64_t> potAmounts() const;

  void postBlind(Contender& contender, std::int64_t amount);
  // Who must act next: after `seat`, or from the dealer's left. Null once the street is settled.
  Contender* nextToAct(std::optional<int> seat);
  // Both ends of the raise are 0 for a player who may not raise.
  protocol::betting::Turn turnOf(const Contender& contender) const;
  // The chips added, or nothing for an illegal move. A call or raise above the stack goes all-in.
  std::optional<std::int64_t> play(Contender& contender, Move move);
  // Ends the street; false when nobody had bet.
  bool gather();
  // Odd chips go to the winners nearest the dealer's left.
  protocol::betting::PotsPaid payOut(const Comparison& compare);

 private:
  std::int64_t toCall(const Contender& contender) const { return highestBet_ - contender.bet; }
  bool hasOpponentToAct(const Contender& contender) const;
  std::int64_t take(Contender& contender, std::int64_t amount);
  std::int64_t raise(Contender& contender, std::int64_t amount);
  std::vector<Contender*> winnersOf(const Pot& pot, const Comparison& compare);

  std::vector<Contender> contenders_;
  std::vector<Pot> pots_;
  std::int64_t smallestBet_, lastRaise_, highestBet_ = 0;
};

}  // namespace sandbox
