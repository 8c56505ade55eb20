#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "protocol/messages/Hundred.h"
#include "rules/HundredLimits.h"

namespace hundred {

inline constexpr int kRegions = 4;
inline constexpr int kHouse = 0;
inline constexpr int kCrowdUid = 999'999'999;  // the players without a seat, as one

using RegionAmounts = std::array<std::int64_t, kRegions>;  // regions 1 to 4

// An own bet that the server accepted, as its reply says it.
struct OwnBet {
  int regionId = 0;
  std::int64_t betAmount = 0, regionTotalBet = 0;
};

// The own player's result of the last game over, seated or in the crowd.
struct OwnResult {
  std::int64_t money = 0, deltaMoney = 0;
  std::array<int, kRegions> deltaRegion{};
};

// A Hundred round as the server last told it: the banker, the caps, every region's total, the own bets and balance,
// the last own result and the past games. Amounts stay in the wire's units (hundredths at a gold table). Views draw
// it; only packets change it.
class TableModel {
 public:
  // A login reply rebuilds everything. The bets it restores count as own bets of the round.
  void restore(const protocol::hundred::LoginReply& reply, int ownUid);
  void start(const protocol::hundred::Start& start);
  void ownBet(const protocol::hundred::BetReply& reply);
  void seatedBet(const protocol::hundred::SeatedBet& bet, int ownUid);
  void crowdBet(const protocol::hundred::CrowdBet& bet);
  // Closes the betting, keeps the own result whether the player sits or stands, and adds the game to the history.
  // True when the game over carried the own result.
  bool gameOver(const protocol::hundred::GameOver& over, int ownUid);
  void changeBanker(int uid) { dealerUid_ = uid; }
  void setOwnBalance(std::int64_t money) { ownBalance_ = money; }
  void setChips(std::vector<std::int64_t> wireValues) { chips_ = std::move(wireValues); }
  // A tap on a chip button, 1 to 5.
  void chooseChip(int button);

  bool canBet() const { return canBet_ && !limitReached_; }
  // Betting is open from a start until the game over, whether or not the player has reached the limit.
  bool isBettingOpen() const { return canBet_; }
  bool isLimitReached() const { return limitReached_; }
  int dealerUid() const { return dealerUid_; }
  bool isOwnBanker(int ownUid) const { return dealerUid_ == ownUid; }
  std::int64_t ownBalance() const { return ownBalance_; }
  std::int64_t ownBets() const { return ownBets_; }
  std::int64_t ownOn(int regionId) const;
  std::int64_t totalOn(int regionId) const;
  const std::vector<OwnBet>& betHistory() const { return betHistory_; }
  const std::optional<OwnResult>& ownResult() const { return ownResult_; }
  void forgetOwnResult() { ownResult_.reset(); }
  const std::deque<protocol::hundred::Record>& history() const { return history_; }
  std::int64_t pot() const { return pot_; }
  std::int64_t totalLimit() const { return totalLimit_; }
  std::int64_t selfLimit() const { return selfLimit_; }

  const std::vector<std::int64_t>& chips() const { return chips_; }
  const rules::ChipChoice& chipChoice() const { return choice_; }
  // What a tap on a region sends: the selected chip's wire value, or nothing while no chip fits or bets are closed.
  std::optional<std::int64_t> betToSend(int ownUid) const;

 private:
  void clearRound();
  void recordTotal(int regionId, std::int64_t regionTotalBet);
  void remask();

  bool canBet_ = false, limitReached_ = false;
  int dealerUid_ = kHouse;
  std::int64_t totalLimit_ = rules::kHundredNoLimit, selfLimit_ = rules::kHundredNoLimit;
  std::int64_t ownBalance_ = 0, ownBets_ = 0, pot_ = 0;
  RegionAmounts totals_{}, own_{};
  std::vector<OwnBet> betHistory_;
  std::optional<OwnResult> ownResult_;
  std::deque<protocol::hundred::Record> history_;  // oldest first
  std::vector<std::int64_t> chips_;
  rules::ChipChoice choice_;
};

}  // namespace hundred
