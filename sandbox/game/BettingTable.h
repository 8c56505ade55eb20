#pragma once

#include <compare>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <vector>

#include "protocol/messages/Betting.h"
#include "sandbox/game/Table.h"
#include "sandbox/game/betting/Betting.h"

namespace sandbox {

// A test's moves for the bots, by seat.
using ScriptedMoves = std::map<int, std::deque<Move>>;

// What a hand of any betting game holds; a game's own hand derives from it.
struct BettingHand {
  Betting betting;
  // Set by a test's script: a bot with no move left in it checks or calls.
  std::optional<ScriptedMoves> scriptedMoves;
  std::map<int, std::vector<int>> cards;  // by seat, of those still at the table
  int actor = protocol::kNoSeat;
  bool paid = false;
};

// How long a betting game waits for the client's animations.
struct BettingPace {
  base::Seconds betweenHands;
  base::Seconds payoutStarts, eachPotPaid;  // from the payout to the hand's end
};

// What the betting tables share (QiuQiu, Sangong, hold'em): the dealer, the turns of a betting round, a bot's move, the
// time-out and the stand-up of who misses too many turns in a row, a leaver's fold, and the payout. The game deals,
// judges the hands and speaks its own packets.
class BettingTable : public Table {
 public:
  int handsPlayed() const { return handsPlayed_; }
  using Table::addBot;  // for tests

 protected:
  static constexpr int kTurnSeconds = 15;

  // `smallestBet` is the least that a player needs to sit in, the first raise and a bot's unit.
  BettingTable(const TableSetup& setup, Seating seating, std::int64_t smallestBet, BettingPace pace);

  // The running hand from its deal to its end, or null.
  virtual BettingHand* bettingHand() const = 0;
  // Whether bets may still be made: the hand is dealt and neither shown down nor paid.
  virtual bool isRunning() const = 0;
  // Ends the betting, as the payout does.
  virtual void markEnded() = 0;
  // Deals a hand, from `dealTo()`, to the seated players; there are two at least.
  virtual void dealHand() = 0;
  // After a betting round in which more than one stayed in.
  virtual void nextRound() = 0;
  virtual std::weak_ordering compareHands(int seat, int otherSeat) const = 0;
  // Of the cards at a bot's seat, from 0 to 1.
  virtual double strengthAt(int seat) const = 0;
  // Tells the table of the hand's end, once the rounds are counted, and forgets the hand.
  virtual void closeHand() = 0;
  // What the player's action asks for, or nothing when it is refused at once.
  virtual std::optional<Move> moveOf(const Contender&, const protocol::betting::Action& action) const {
    return Move{action.ptype, action.money};
  }
  // The turn as it is told.
  virtual protocol::betting::Turn turnFor(const Contender& contender) const;
  // After a player who leaves out of turn has folded.
  virtual void onFoldedOutOfTurn() {}

  bool inRound(const Player& player) const override;
  void onOpened() override;
  // Whoever leaves a hand folds, and what they have bet stays.
  void onStood(Account& account, int seat) override;

  // The seated players, from the new dealer's left round to the dealer, with the dealer moved on a seat or to `dealer`.
  Betting dealTo(std::optional<int> dealer);
  int dealer() const { return dealer_; }
  // The player's action, taken only in their turn.
  void takeAction(Player& from, const protocol::betting::Action& action);
  // From the seat after `after`, or from the dealer's left.
  void passTurn(std::optional<int> after);
  bool play(Contender& contender, Move move);
  void payOut();
  const Contender* contenderOf(const Player& player) const;
  std::vector<protocol::betting::Pot> pots() const;

 private:
  void startHand();
  void moveForBot(Contender& bot);
  void timeOut(Contender& idler);
  void endRound();
  void endHand();

  std::int64_t smallestBet_;
  BettingPace pace_;
  std::map<int, int> missedTurns_;  // by uid, in a row
  int dealer_ = protocol::kNoSeat, handsPlayed_ = 0;
};

}  // namespace sandbox
