#pragma once

#include <array>
#include <deque>
#include <map>
#include <optional>
#include <vector>

#include "protocol/messages/Hundred.h"
#include "rules/HundredHand.h"
#include "sandbox/game/Table.h"

namespace sandbox {

// A Hundred table: four suit regions against one banker, the house or a player from the queue, seven side seats, a
// crowd without seats and a jackpot. Its rules are in docs/hundred.md.
class HundredTable : public Table {
 public:
  using LoginReply = protocol::hundred::LoginReply;
  enum class State { betting = 2, waiting = 3 };
  static constexpr int kHouse = 0, kBankerSeat = 0, kRegions = 4;
  // `ret` of a refused bet.
  static constexpr int kNotNow = 1, kNoSuchBet = 2, kOverLimit = 13;
  // `ret` of banker requests.
  static constexpr int kTooPoor = 1, kSkippedTooPoor = 2, kQuitRefused = 1, kQuitAfterTheRound = 2;
  static constexpr int kQueueSize = 5, kBankerTerm = 5, kHistoryRows = 20;

  explicit HundredTable(const TableSetup& setup);

  using Table::addBot;

  State state() const { return state_; }
  int bankerUid() const { return bankerUid_; }
  const std::vector<int>& queue() const { return queue_; }
  std::int64_t pot() const { return pot_; }
  const std::deque<protocol::hundred::Record>& history() const { return history_; }
  // What the player has staked on regions 1 to 4 this round.
  std::array<std::int64_t, kRegions> stakesOf(int uid) const;
  std::array<std::int64_t, kRegions> regionTotals() const;
  // Every region's bets in the last round that ended.
  const std::array<std::int64_t, kRegions>& lastTotals() const { return lastTotals_; }
  // The caps of the running round: the player's own, -1 for the banker, and the table's, -1 under the house.
  std::int64_t selfLimitOf(const Player& player) const;
  std::int64_t totalLimit() const;
  // Fixes the next deal: the banker's heap, then regions 1 to 4, three card bytes each.
  void stackNextDeal(std::vector<int> cards) { stacked_ = std::move(cards); }
  void setPot(std::int64_t pot) { pot_ = pot; }
  int lastBestWinUid() const { return lastBestWinUid_; }

 private:
  struct Wager {
    Account* account = nullptr;
    std::array<std::int64_t, kRegions> stakes{};
  };
  using Heaps = std::array<std::vector<int>, kRegions + 1>;  // the banker's first

  void sendSnapshot(Player& to) override;
  void onPacket(Player& from, const protocol::Packet& packet) override;
  bool inRound(const Player& player) const override;
  void onOpened() override;
  void onStood(Account& account, int seat) override;

  protocol::hundred::Player recordOf(const Player& player) const;
  protocol::hundred::Player houseRecord() const;
  Account* bankerAccount() const;

  void start();
  void changeBanker();
  bool bankerStays();
  void promote(Player& next);
  void houseReturns();
  void gameOver();
  Heaps deal();
  void payJackpot(const std::array<rules::HundredHand, kRegions + 1>& hands, std::map<int, std::int64_t>& prizes);

  int place(Player& bettor, int regionId, std::int64_t amount);
  void onBet(Player& from, const protocol::hundred::Bet& request);
  void flushCrowdBets();
  void scheduleBotBet(int uid);
  void betForBot(int uid);

  void onGrab(Player& from, int prompt);
  void onQuit(Player& from);
  void sendQueue(Player& to);
  void sendPlayerList(Player& to);

  State state_ = State::waiting;
  int bankerUid_ = kHouse;
  Account* banker_ = nullptr;  // a player banker's account, kept to the end of the round if he leaves
  int bankerRounds_ = 0;
  bool bankerQuits_ = false;
  std::vector<int> queue_;
  std::map<int, Wager> wagers_;  // by uid, this round
  std::int64_t selfLimitBase_ = 0;
  std::map<int, std::int64_t> selfLimits_;  // by uid, from the start of the round
  std::int64_t totalLimit_ = kNoLimit;
  // Bets of players without a seat not yet told to the others: region, bettor, amount.
  struct CrowdBet {
    int regionId = 0, uid = 0;
    std::int64_t amount = 0;
  };
  std::vector<CrowdBet> crowdBets_;
  std::deque<protocol::hundred::Record> history_;  // oldest first
  std::int64_t pot_ = 0;
  int lastBestWinUid_ = 0;
  std::int64_t lastBestWinPrize_ = 0;
  std::vector<int> stacked_;
  std::array<std::int64_t, kRegions> lastTotals_{};
};

}  // namespace sandbox
