#pragma once

#include <deque>
#include <map>

#include "protocol/messages/Dice.h"
#include "rules/DiceAreas.h"
#include "sandbox/game/Table.h"

namespace sandbox {

// What sets Hi-Lo and fish-prawn-crab apart at the server.
struct DiceVariant {
  rules::dice::Variant rules;
  base::Seconds afterEnd;  // room for the client's reveal, settlement and, at Hi-Lo, the own result overlay
};

// A dice table: honest dice under a cup, bets on the areas against the house, bots that bet. Its payouts are in
// docs/dice.md.
class DiceTable : public Table {
 public:
  using LoginReply = protocol::dice::LoginReply;
  enum class State { shaking = 1, betting = 2, waiting = 3 };
  // `ret` of a refused bet or repeat.
  static constexpr int kNotNow = 1, kNoSuchBet = 2, kTooPoor = 3, kOverLimit = 13;
  static constexpr int kHistoryRows = 21;

  DiceTable(const TableSetup& setup, DiceVariant variant);

  using Table::addBot;

  State state() const { return state_; }
  // The most one player may stake in a round.
  std::int64_t betLimit() const;
  // What the player has staked in the running round, by area.
  std::vector<protocol::dice::Stake> stakesOf(int uid) const;
  std::int64_t stakedOnTable() const;
  const std::deque<rules::dice::Roll>& history() const { return history_; }
  // Fixes the next roll.
  void loadDice(rules::dice::Roll roll) { loaded_ = roll; }

 private:
  struct Wager {
    Account* account = nullptr;
    std::vector<protocol::dice::Stake> bets;  // one a bet, in order
  };

  void sendSnapshot(Player& to) override;
  void onPacket(Player& from, const protocol::Packet& packet) override;
  bool inRound(const Player& player) const override { return wagers_.contains(player.uid()); }
  void onOpened() override;

  protocol::dice::Player describe(const Player& player) const;
  void start();
  void openBetting();
  void end();
  // 0, or why the bet is refused.
  int place(Player& bettor, const protocol::dice::Stake& bet);
  void onBet(Player& from, const protocol::dice::Bet& request);
  void onRebet(Player& from);
  void scheduleBotBet(int uid);
  void betForBot(int uid);
  protocol::dice::Outcome settle(Account& account, const Wager& wager, rules::dice::Roll roll);

  DiceVariant variant_;
  State state_ = State::waiting;
  std::map<int, Wager> wagers_;                                 // by uid, this round
  std::map<int, std::vector<protocol::dice::Stake>> lastBets_;  // by uid, the last round's
  std::map<int, std::int64_t> lastWin_;                         // by uid
  std::deque<rules::dice::Roll> history_;                       // oldest first
  std::optional<rules::dice::Roll> loaded_;
};

}  // namespace sandbox
